/*
 * Keeps each tuning value in a reactive cell that starts at its default and is overwritten by what
 * the service serves. Nothing happens until the first use: `asVal` makes the cell and `follow`
 * connects it to the service. From then on `take` converts, checks and stores each served value,
 * or refuses it and leaves the cell as it was. All instances are listed in one registry, so that
 * `resetStatics` can return them to the unused state.
 */
#include "Code/Services/RemoteConfigValue.h"

#include <cmath>
#include <limits>
#include <vector>

#include "Code/Lib/Functional/Log.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/RemoteConfig.h"
#include "Code/Services/RemoteValueRanges.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Runtime.h"
#include "Platform/OnlineServices.h"
#include "Platform/RemoteConfig/IRemoteConfig.h"

namespace brisk {
namespace {

// Values are statics spread over many files, whose order of construction is not fixed. A local
// static exists as soon as the first of them registers, and it outlives them all, so their
// destructors can still erase themselves.
std::vector<RemoteConfigValueBase*>& allValues() {
  static std::vector<RemoteConfigValueBase*> values;
  return values;
}

const LoadTimeReset loadTimeReset{"RemoteConfigValue", &RemoteConfigValueBase::resetStatics, ResetOrder::Services};

template <class T>
std::optional<T> extract(const ConfigValue& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value.booleanValue();
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return value.longValue();
  } else if constexpr (std::is_same_v<T, float>) {
    const auto number = value.doubleValue();
    // Converting a double beyond the float range is undefined, so 1e39, above the limit of about
    // 3.4e38, is refused here.
    if (!number || std::abs(*number) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*number);
  } else {
    return value.stringValue();
  }
}

}  // namespace

RemoteConfigValueBase::RemoteConfigValueBase(std::string key) : _key(std::move(key)) { allValues().push_back(this); }

RemoteConfigValueBase::~RemoteConfigValueBase() { std::erase(allValues(), this); }

void RemoteConfigValueBase::reset() {
  std::exchange(_readiness, {}).dispose();
  std::exchange(_pushes, {}).dispose();
}

void RemoteConfigValueBase::resetStatics() {
  for (RemoteConfigValueBase* value : allValues()) value->reset();
}

void RemoteConfigValueBase::follow() {
  const auto refused = [this](const ConfigValue& value, const std::string& why) {
    Log::error(
        format("Cannot use the value for `{0}`: `{1}` from FirebaseRemoteConfig{2}", _key, value.stringValue(), why));
  };
  // Pushes do not replay, so a value first used after an activation would miss it; this reads what
  // is active once Firebase is ready. Development builds skip the read and keep the default until
  // a push.
  if (!Runtime::isDevelopment()) {
    _readiness = FirebaseInit::instance().subscribe([this, refused] {
      const auto value = OnlineServices::current().remoteConfig().value(_key);
      if (!value) return;
      const Either<std::string, std::string> taken = take(*value);
      if (taken.isLeft()) refused(*value, taken.left());
    });
  }
  const auto onPush = [this, refused](const SharedConfigValues& values) {
    if (!values->contains(_key)) return;
    const ConfigValue& value = values->at(_key);
    const Either<std::string, std::string> taken = take(value);
    if (taken.isRight()) {
      Log::info(format("Got value for `{0}`: `{1}` from FirebaseRemoteConfig", _key, taken.right()));
    } else {
      refused(value, taken.left());
    }
  };
  _pushes = RemoteConfig::instance().allValues().subscribe(NoOpDisposableTracker::instance(), onPush);
}

template <class T>
IRxVal<T> RemoteConfigValue<T>::asVal() {
  if (!_cell) {
    // The cell must exist before `follow`, because `take` writes through it and may be called as
    // soon as the subscription is made.
    _cell = Some::a(RxRef<T>::a(_defaultValue));
    follow();
  }
  return *_cell;
}

template <class T>
void RemoteConfigValue<T>::reset() {
  // Subscriptions end first, since a value arriving after the cell is gone would have nowhere to
  // be stored.
  RemoteConfigValueBase::reset();
  _cell = None;
}

template <class T>
Either<std::string, std::string> RemoteConfigValue<T>::take(const ConfigValue& value) {
  const std::optional<T> extracted = extract<T>(value);
  // The text of a `Left` is appended to the log message as it stands, so an empty one just adds no
  // reason.
  if (!extracted) return Left(std::string());
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    if (const Option<std::string> range = RemoteValueRanges::refusal(key(), static_cast<double>(*extracted))) {
      return Left(", which is not " + *range);
    }
  }
  _cell->set(*extracted);
  return Right(format("{0}", _cell->value()));
}

// The member templates are defined in this file, so a kind that is not listed here would fail to
// link.
template class RemoteConfigValue<bool>;
template class RemoteConfigValue<int64_t>;
template class RemoteConfigValue<float>;
template class RemoteConfigValue<std::string>;

}  // namespace brisk
