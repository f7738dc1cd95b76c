#pragma once

#include <array>

#include "Code/Lib/UI/Toggles/StateToggleBase.h"

namespace brisk {

/// Content calls its states `Yes` and `No`.
class StateToggleBool final : public StateToggleOf<bool> {
 public:
  StateToggleBool() : StateToggleOf(statesOf<StateToggleBool>()) {}

  static constexpr std::array<bool, 2> values() { return {true, false}; }
  static std::string_view DisplayName(bool state) { return state ? "Yes" : "No"; }
};

}  // namespace brisk
