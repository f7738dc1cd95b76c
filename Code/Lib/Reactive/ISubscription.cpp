/*
 * Implements the nodes behind subscription handles: one runs an action as it ends, one ends
 * another subscription and then runs an action, and one ends a whole list. Copies of a handle
 * share their node, so ending through one copy shows in the others. Each `end()` leaves its node
 * spent, so a repeated call answers false.
 */
#include "Code/Lib/Reactive/ISubscription.h"

#include <algorithm>

namespace brisk {
namespace {

class ActionSubscription final : public rx::Disposable {
 public:
  explicit ActionSubscription(rx::Action onUnsubscribe) : _onUnsubscribe(std::move(onUnsubscribe)) {}

  bool isLive() const override { return static_cast<bool>(_onUnsubscribe); }

  bool end() override {
    // Taken out first: the action may end this very subscription again.
    const rx::Action action = std::move(_onUnsubscribe);
    if (!action) return false;
    try {
      action();
    } catch (...) {
      // Put back so that a failed end leaves the subscription live and a later `end()` runs the
      // action again.
      _onUnsubscribe = action;
      throw;
    }
    return true;
  }

 private:
  rx::Action _onUnsubscribe;
};

class AndThenSubscription final : public rx::Disposable {
 public:
  AndThenSubscription(ISubscription backing, rx::Action action)
      : _backing(std::move(backing)), _action(std::move(action)) {}

  bool isLive() const override { return _backing.isSubscribed(); }

  bool end() override {
    const bool wasSubscribed = _backing.unsubscribe();
    // Not reached when the backing throws. `_action` spends itself as it runs, so ending this
    // twice still runs it once.
    _action.unsubscribe();
    _backing = {};
    return wasSubscribed;
  }

 private:
  ISubscription _backing;
  Subscription _action;
};

class JoinedSubscription final : public rx::Disposable {
 public:
  explicit JoinedSubscription(std::vector<ISubscription> parts) : _parts(std::move(parts)) {}

  bool isLive() const override {
    return std::any_of(_parts.begin(), _parts.end(), [](const ISubscription& part) { return part.isSubscribed(); });
  }

  bool end() override {
    // `|=` does not short-circuit: parts that answer true, false, true are all ended, and the
    // result is true.
    bool wasSubscribed = false;
    // By index: a part may end this subscription again, which empties the list.
    for (std::size_t i = 0; i < _parts.size(); ++i) wasSubscribed |= _parts[i].unsubscribe();
    // Skipped when a part throws, so a later `end()` can still reach the remaining parts.
    _parts.clear();
    return wasSubscribed;
  }

 private:
  std::vector<ISubscription> _parts;
};

}  // namespace

ISubscription ISubscription::andThen(rx::Action action) const {
  return ISubscription(rx::makeRc<AndThenSubscription>(*this, std::move(action)));
}

ISubscription ISubscription::joinEnum(std::vector<ISubscription> others) const {
  others.insert(others.begin(), *this);
  return joinSubscriptions(std::move(others));
}

Subscription::Subscription(rx::Action onUnsubscribe)
    : ISubscription(rx::makeRc<ActionSubscription>(std::move(onUnsubscribe))) {}

ISubscription joinSubscriptions(std::vector<ISubscription> subscriptions) {
  if (subscriptions.empty()) return Subscription::empty();
  return ISubscription(rx::makeRc<JoinedSubscription>(std::move(subscriptions)));
}

}  // namespace brisk
