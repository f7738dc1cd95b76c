#pragma once

#include <vector>

#include "Code/Lib/Reactive/IDisposable.h"

namespace brisk {

/// The handle of one subscription. Its tracker keeps it, so the caller may drop its own copy. A default one has ended.
class ISubscription : public IDisposable {
 public:
  using IDisposable::IDisposable;

  bool isSubscribed() const { return node() && node()->isLive(); }

  /// True when this call ended a live subscription.
  bool unsubscribe() const { return end(); }

  /// Ends this subscription, then runs `action` once, also when this one had already ended.
  ISubscription andThen(rx::Action action) const;

  /// Ends this subscription, then the others in order.
  ISubscription joinEnum(std::vector<ISubscription> others) const;

  template <class... Others>
  ISubscription join(const Others&... others) const {
    return joinEnum({others...});
  }
};

/// A subscription that runs `onUnsubscribe` when it ends. If that throws, it has not ended.
class Subscription : public ISubscription {
 public:
  explicit Subscription(rx::Action onUnsubscribe);

  static ISubscription empty() { return {}; }
};

/// Subscribed while any of the parts is; ends them all, in order.
ISubscription joinSubscriptions(std::vector<ISubscription> subscriptions);

}  // namespace brisk
