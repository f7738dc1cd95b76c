#pragma once

#include "Code/Lib/UI/Toggles/ElementBase.h"

namespace brisk::StateToggleElement {

/// How to read and write one property: what tells most kinds of element apart.
template <class Target, class Value>
struct Property {
  Value (*extract)(const Target& target);
  void (*apply)(const Target& target, Value value);
};

/// The element for any `Property`, with one of the blends of Blends.h.
template <class Target, class Value, class Blend>
class PropertyElement final : public ElementBase<Target, Value>, public Blend {
 public:
  using Base = ElementBase<Target, Value>;
  using Base::Lerp;

  PropertyElement(std::string_view label, Property<Target, Value> property) : Base(label), _property(property) {}

 private:
  void Apply(const Target& target, const Value& value, int /*appliedId*/) override { _property.apply(target, value); }
  Value Extract(const Target& target) const override { return _property.extract(target); }
  Value Lerp(float percentage, const Value& from, const Value& to) const override {
    return this->blend(percentage, from, to);
  }

  template <class FieldList>
  void listFields(FieldList& fields) {
    fields.template inherit<Base>(*this);
    fields.template inherit<Blend>(*this);
  }
  friend struct brisk::AuthoredAccess;

  Property<Target, Value> _property;
};

}  // namespace brisk::StateToggleElement
