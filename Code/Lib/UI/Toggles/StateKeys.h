#pragma once

#include <vector>

#include "Code/Lib/UI/Toggles/IElementBase.h"
#include "Engine/Assets/ContentValue.h"

namespace brisk::StateToggleElement {

/// The keys by which content gives an element its values: `Shop`, `Shop|Daily` and `default`, or for a bool the states
/// in which it is `on` or `off`. They are kept only until the toggle tells its states.
class StateKeys {
 public:
  /// False for a key that looks like a field, and so is a misspelt one.
  bool add(const ContentValue& key, const ContentValue& value);

  /// These answer one value for each of `states`, and forget the keys. A state without one fails at `element`.
  std::vector<ContentValue> takeValues(ToggleStates states, const ContentValue& element);
  std::vector<bool> takeFlags(ToggleStates states, const ContentValue& element);

 private:
  std::vector<ContentEntry> _entries;
};

}  // namespace brisk::StateToggleElement
