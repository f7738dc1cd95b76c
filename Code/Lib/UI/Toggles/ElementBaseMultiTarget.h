#pragma once

#include <utility>

#include "Code/Lib/UI/Toggles/Blends.h"
#include "Code/Lib/UI/Toggles/PropertyElement.h"
#include "Engine/Core/Vector2.h"

namespace brisk::StateToggleElement {

/// An element with a target for each state: the present state's has the value `_enabled`, all others `_disabled`.
template <class Target, class Value, class Blend>
class ElementBaseMultiTarget final : public PerStateElement<Target>, public Blend {
 public:
  using Base = PerStateElement<Target>;

  ElementBaseMultiTarget(std::string_view label, Property<Target, Value> property, Value enabled)
      : _enabled(enabled), _label(label), _property(property) {}

  std::string label2() const override { return std::string(_label); }

  void Update(float percentage, int toIndex) override {
    const Target target = this->valueAt(toIndex);
    const Target previous = std::exchange(_entering, target);
    if (!previous) {
      for (const auto& entry : this->values()) disableUnlessInUse(entry.value());
    } else {
      // A transition that was cut short has left its target partly on.
      disableUnlessInUse(previous);
    }
    if (_active && *_active != target) _property.apply(*_active, this->blend(percentage, _enabled, _disabled));
    _property.apply(target, this->blend(percentage, _disabled, _enabled));
    if (percentage >= nearlyDone) finishLeaving(target);
  }

  void RegisterTransitionStart() override {
    for (const auto& entry : this->values()) {
      if (!_active && entry.value() && equals(_property.extract(entry.value()), _enabled)) {
        _active = Some::a(entry.value());
      }
    }
  }

  void loadStates(ToggleStates states, const ContentValue& content) override {
    Base::loadStates(states, content);
    for (const ToggleState& state : states) {
      if (!this->valueAt(state.serializedIndex)) content.fail(std::string(state.displayName) + " must have a target");
    }
  }

 private:
  static bool equals(bool a, bool b) { return a == b; }
  static bool equals(Vector2 a, Vector2 b) { return math::approximately(a.x, b.x) && math::approximately(a.y, b.y); }

  void disableUnlessInUse(const Target& target) {
    if (target && target != _entering && _active != Some::a(target)) _property.apply(target, _disabled);
  }

  /// No later step touches the target that was left, so it gets its final value now.
  void finishLeaving(const Target& target) {
    const Option<Target> left = std::exchange(_active, Some::a(target));
    if (left && *left != target) _property.apply(*left, _disabled);
  }

  template <class FieldList>
  void listFields(FieldList& fields) {
    fields.template inherit<Base>(*this);
    fields.add("_enabled, _disabled", _enabled, _disabled);
    fields.template inherit<Blend>(*this);
  }
  friend struct brisk::AuthoredAccess;

  Value _enabled;
  Value _disabled{};

  std::string_view _label;
  Property<Target, Value> _property;
  /// The target of the last state that was fully entered.
  Option<Target> _active;
  /// The target of the last step.
  Target _entering;
};

}  // namespace brisk::StateToggleElement
