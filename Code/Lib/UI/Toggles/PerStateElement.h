#pragma once

#include <algorithm>
#include <vector>

#include "Code/Lib/UI/Toggles/StateKeys.h"
#include "Engine/Assets/AuthoredValue.h"

namespace brisk::StateToggleElement {

/// What an element holds for one state.
template <class Value>
class ValueWrapper {
 public:
  const Value& value() const { return _value; }
  void setValue(Value value) { _value = std::move(value); }
  /// The state's name; "???" at an index that no state has, or empty until that has been noticed.
  std::string_view DisplayName() const { return _displayName; }
  void setDisplayName(std::string_view name) { _displayName = name; }

 private:
  Value _value{};
  AUTHORED_FIELDS(mayBeUnset(_value));

  std::string_view _displayName;
};

/// An element with one entry for each index up to its toggle's last.
template <class Value>
class PerStateElement : public IElementBase {
 public:
  const std::vector<ValueWrapper<Value>>& values() const { return _values; }

  void SetValuesCount(ToggleStates states) override {
    int maxIndex = -1;
    for (const ToggleState& state : states) maxIndex = std::max(maxIndex, state.serializedIndex);
    for (auto& entry : _values) entry.setDisplayName("???");
    _values.resize(maxIndex + 1);
    for (const ToggleState& state : states) entryOf(state).setDisplayName(state.displayName);
  }

  void loadStates(ToggleStates states, const ContentValue& content) override {
    SetValuesCount(states);
    if constexpr (std::same_as<Value, bool>) {
      const std::vector<bool> flags = _keys.takeFlags(states, content);
      for (std::size_t i = 0; i < states.size(); ++i) entryOf(states[i]).setValue(flags[i]);
    } else {
      const std::vector<ContentValue> written = _keys.takeValues(states, content);
      for (std::size_t i = 0; i < states.size(); ++i) entryOf(states[i]).setValue(written[i].as<Value>());
    }
  }

 protected:
  /// Throws `std::out_of_range` for an index without an entry.
  const Value& valueAt(int index) const { return _values.at(index).value(); }
  void setAllValues(const Value& value) {
    for (auto& entry : _values) entry.setValue(value);
  }

 private:
  ValueWrapper<Value>& entryOf(const ToggleState& state) { return _values.at(state.serializedIndex); }
  bool loadExtraKey(const ContentValue& key, const ContentValue& value) { return _keys.add(key, value); }

  std::vector<ValueWrapper<Value>> _values;
  AUTHORED_FIELDS(_values);

  StateKeys _keys;
};

}  // namespace brisk::StateToggleElement
