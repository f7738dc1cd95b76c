#pragma once

#include "Code/Lib/UI/Toggles/StateToggleBase.h"
#include "Engine/Core/EnumNames.h"

namespace brisk {

/// Content calls its states by the names of `E`'s values, none of which may be negative.
template <class E>
class StateToggleEnum final : public StateToggleOf<E> {
 public:
  StateToggleEnum() : StateToggleOf<E>(StateToggleOf<E>::template statesOf<StateToggleEnum>()) {}

  static std::span<const E> values() { return enumValues<E>(); }
  static std::string_view DisplayName(E state) { return enumName(state); }
};

}  // namespace brisk
