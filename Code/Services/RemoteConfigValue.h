#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Code/Lib/Functional/Either.h"
#include "Code/Lib/Reactive/RxRef.h"

namespace brisk {

class ConfigValue;

/// What the values of every kind share: a key, and a place among those that are reset when the game starts.
class RemoteConfigValueBase {
 public:
  RemoteConfigValueBase(const RemoteConfigValueBase&) = delete;
  RemoteConfigValueBase& operator=(const RemoteConfigValueBase&) = delete;

  /// The next use starts from the default again.
  virtual void reset();
  static void resetStatics();

 protected:
  explicit RemoteConfigValueBase(std::string key);
  virtual ~RemoteConfigValueBase();

  /// Feeds `take` from the service until the next reset.
  void follow();
  /// Answers the cell's new content as text, or why `value` was refused: it is not of the cell's kind, or outside the
  /// range that content gives the key. A refused value changes nothing.
  virtual Either<std::string, std::string> take(const ConfigValue& value) = 0;
  const std::string& key() const { return _key; }

 private:
  std::string _key;
  IDisposable _readiness;
  IDisposable _pushes;
};

/// A tuning value that holds its default until the remote configuration serves its key. Declare it once, as a static:
///
///     RemoteConfigFloat priceMultiplier{"price_multiplier", 255};
template <class T>
class RemoteConfigValue final : public RemoteConfigValueBase {
 public:
  RemoteConfigValue(std::string key, T defaultValue)
      : RemoteConfigValueBase(std::move(key)), _defaultValue(std::move(defaultValue)) {}

  /// For the operators, such as `map` and `zip`.
  IRxVal<T> asVal();

  T value() { return asVal().value(); }
  RxVersion version() { return asVal().version(); }
  int subscriberCount() { return asVal().subscriberCount(); }

  template <class F>
  ISubscription subscribe(const ITracker& tracker, F onEvent) {
    return asVal().subscribe(tracker, std::move(onEvent));
  }
  template <class F>
  ISubscription subscribeWithoutEmit(const ITracker& tracker, F onEvent) {
    return asVal().subscribeWithoutEmit(tracker, std::move(onEvent));
  }

  void reset() override;

 private:
  Either<std::string, std::string> take(const ConfigValue& value) override;

  T _defaultValue;
  Option<IRxRef<T>> _cell;
};

using RemoteConfigBool = RemoteConfigValue<bool>;
using RemoteConfigLong = RemoteConfigValue<int64_t>;
using RemoteConfigFloat = RemoteConfigValue<float>;
using RemoteConfigString = RemoteConfigValue<std::string>;

extern template class RemoteConfigValue<bool>;
extern template class RemoteConfigValue<int64_t>;
extern template class RemoteConfigValue<float>;
extern template class RemoteConfigValue<std::string>;

}  // namespace brisk
