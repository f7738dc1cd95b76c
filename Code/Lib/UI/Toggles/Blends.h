#pragma once

// The ways in which a property gets from one value to another. Each is a record, so that content can tune it.

#include <concepts>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Math.h"

namespace brisk::StateToggleElement {

/// When a property that cannot blend switches during a transition.
enum class BoolEffectBehavior { KeepEnabledLonger, SwitchMidway, SwitchInstantly, SwitchAtEnd };

/// From here on a transition counts as done.
inline constexpr float nearlyDone = 0.99f;

struct Linear {
  template <class Value>
  Value blend(float percentage, const Value& from, const Value& to) const {
    return from + (to - from) * math::clamp01(percentage);
  }
  AUTHORED_FIELDS();
};

/// Switches right after the first step.
struct InstantEffect {
  template <class Value>
  Value blend(float percentage, const Value& from, const Value& to) const {
    return percentage > 0.01f ? to : from;
  }
  AUTHORED_FIELDS();
};

struct AlwaysTarget {
  template <class Value>
  Value blend(float /*percentage*/, const Value& /*from*/, const Value& to) const {
    return to;
  }
  AUTHORED_FIELDS();
};

/// On from the second step of switching on until the end of switching off.
struct KeepEnabled {
  static bool blend(float percentage, bool from, bool to) {
    return to ? from || percentage > 0 : from && percentage < nearlyDone;
  }
  AUTHORED_FIELDS();
};

class ByBehavior {
 public:
  template <class Value>
  Value blend(float percentage, const Value& from, const Value& to) const {
    if constexpr (std::same_as<Value, bool>) {
      if (_behavior == BoolEffectBehavior::KeepEnabledLonger) return KeepEnabled::blend(percentage, from, to);
    }
    return hasSwitched(percentage) ? to : from;
  }

 private:
  bool hasSwitched(float percentage) const {
    switch (_behavior) {
      case BoolEffectBehavior::SwitchMidway:
        return percentage > 0.5f;
      case BoolEffectBehavior::SwitchAtEnd:
        return percentage > nearlyDone;
      case BoolEffectBehavior::KeepEnabledLonger:
      case BoolEffectBehavior::SwitchInstantly:
        break;
    }
    return true;
  }

  BoolEffectBehavior _behavior = BoolEffectBehavior::KeepEnabledLonger;
  AUTHORED_FIELDS(_behavior);
};

}  // namespace brisk::StateToggleElement
