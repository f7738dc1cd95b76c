#pragma once

#include <exception>
#include <string>

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/UI/Toggles/PerStateElement.h"

namespace brisk::StateToggleElement {

// Kept as is: logs' stack traces are matched on these PascalCase method names.
/// An element that takes one property of one target from where a transition found it to each state's value.
template <class Target, class Value>
class ElementBase : public PerStateElement<Value> {
 public:
  /// The kind's name.
  std::string_view label() const { return _label; }
  std::string label2() const override {
    std::string text = std::string(_label) + ' ';
    if constexpr (requires { _target->name(); }) {
      if (_target) text += _target->name();
    }
    return text;
  }

  void Update(float percentage, int toIndex) override { Apply(_target, Lerp(percentage, toIndex), toIndex); }
  void RegisterTransitionStart() override { _transitionStartValue = Some::a(Current()); }

  /// The value to show on the way to a state.
  Value Lerp(float percentage, int toIndex) {
    if (!_transitionStartValue) RegisterTransitionStart();
    return Lerp(percentage, *_transitionStartValue, this->valueAt(toIndex));
  }

  /// The target's present value, or the default one when the target is missing.
  Value Current() const {
    try {
      return Extract(_target);
    } catch (const std::exception&) {
      return Value{};
    }
  }

  /// For tools: shows a value that is no state's.
  void setCurrentEditor(const Value& value) { Apply(_target, value, -1); }
  /// For tools: every state starts from the target's present look.
  void CopyToAll() { this->setAllValues(Current()); }

 protected:
  explicit ElementBase(std::string_view label) : _label(label) {}

  /// `appliedId` is the index of the state being entered.
  virtual void Apply(const Target& target, const Value& value, int appliedId) = 0;
  virtual Value Extract(const Target& target) const = 0;
  virtual Value Lerp(float percentage, const Value& from, const Value& to) const = 0;

 private:
  Target _target;
  AUTHORED_FIELDS_AFTER(PerStateElement<Value>, _target);

  std::string_view _label;
  Option<Value> _transitionStartValue;
};

}  // namespace brisk::StateToggleElement
