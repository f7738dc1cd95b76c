#pragma once

#include <cstdint>
#include <string>

#include "Code/Lib/Reactive/RxRef.h"
#include "Engine/Prefs/PreferenceStore.h"

// Cells that survive a restart. Each reads the preference store once, when it is made, and writes nothing until it is
// set. A set first runs the subscribers and then stores what the cell holds after them, also when nothing changed.
// Copies are the same cell; two values made on one key know nothing of each other.

namespace brisk {

class PrefValFloat : public IRxRef<float> {
 public:
  PrefValFloat(const std::string& key, float default_);
};

class PrefValString : public IRxRef<std::string> {
 public:
  PrefValString(const std::string& key, const std::string& default_);
};

/// Any value that has a number, such as an enum.
template <class A>
class PrefValIntBase : public IRxRef<A> {
 public:
  template <class ToInt, class FromInt>
  PrefValIntBase(const std::string& key, const A& default_, ToInt toInt, FromInt fromInt)
      : IRxRef<A>(RxRef<A>::writingThrough(
            fromInt(PreferenceStore::instance().getInt(key, toInt(default_))),
            [key, toInt](const A& value) { PreferenceStore::instance().setInt(key, toInt(value)); })) {}

  /// Converts by plain casts.
  PrefValIntBase(const std::string& key, const A& default_)
      : PrefValIntBase(
            key, default_, [](const A& value) { return static_cast<int>(value); },
            [](int number) { return static_cast<A>(number); }) {}
};

class PrefValInt : public PrefValIntBase<int> {
 public:
  PrefValInt(const std::string& key, int default_);
};

/// Stored as 1 or 0. Any other number reads as false.
class PrefValBool : public PrefValIntBase<bool> {
 public:
  PrefValBool(const std::string& key, bool default_);
};

/// Stored as decimal text. While that text is no number, `value` throws `std::invalid_argument`, and a new subscriber
/// gets an error in the engine's log in place of its first event.
class PrefValLong : public IRxRef<std::int64_t> {
 public:
  PrefValLong(const std::string& key, std::int64_t default_);
};

}  // namespace brisk
