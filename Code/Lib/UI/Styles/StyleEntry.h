/*
 * Implements a style entry once for the different kinds: it looks its id up in one table of a
 * supplier and hands the value found to a setter. Table and setter come from a StyleProperty, so a
 * new kind usually needs only a new property. apply() and errors() share one lookup in the
 * supplier they are given, whereas allIds() and validate() ask the installed one.
 */
#pragma once

#include <string>
#include <vector>

#include "Code/Lib/UI/Styles/StyleApplier.h"
#include "Code/Lib/UI/Styles/StyleSupplier.h"

namespace brisk {

/// What tells the kinds of style entry apart: the table that one reads, and the property that it sets.
template <class Target, class Value>
struct StyleProperty {
  std::string_view kindName;
  // Points to a getter and not to a table, so that an entry can read from whichever supplier it is
  // given.
  StyleSupplier::Table<Value> (StyleSupplier::*table)() const;
  void (*applyToTarget)(Target& target, const Value& value);
};

template <class Target, class Value>
class StyleEntry : public StyleApplier::IEntry {
 public:
  explicit StyleEntry(StyleProperty<Target, Value> property, Handle<Target> target = {})
      : _target(target), _property(property) {}

  void apply(const StyleSupplier& supplier) const override {
    if (const Option<Value> value = sample(supplier)) applyToTarget(*_target, *value);
  }

  Findings errors(const StyleSupplier& supplier) const override {
    if (sample(supplier)) return {};
    return {Error("Failed to get sample value for `" + _id + "`")};
  }

  std::string_view kindName() const override { return _property.kindName; }

  std::vector<std::string> allIds() const override {
    std::vector<std::string> ids;
    if (const StyleSupplier* supplier = StyleSupplier::instance()) {
      for (const auto& entry : (supplier->*_property.table)()) ids.push_back(entry.first);
    }
    return ids;
  }

  Findings validate() const override {
    std::string available;
    for (const std::string& id : allIds()) {
      // The list of names is cut short by a match, but then it is not needed. With the ids "red"
      // and "blue" on offer, "green" is reported with "red, blue"; with no supplier installed, any
      // id is reported with an empty list.
      if (id == _id) return {};
      available += (available.empty() ? "" : ", ") + id;
    }
    return {Error("ID '" + _id + "' not found in " + std::string(kindName()) + ". Available values: " + available)};
  }

 protected:
  // Virtual so that a kind can set more than the looked-up value, as ImageSprite does.
  virtual void applyToTarget(Target& target, const Value& value) const { _property.applyToTarget(target, value); }

 private:
  Option<Value> sample(const StyleSupplier& supplier) const { return (supplier.*_property.table)().get_(_id); }

  std::string _id;
  Handle<Target> _target;
  AUTHORED_FIELDS(_id, _target);

  // Not an authored field: it is fixed by the constructor, while content supplies the id and the
  // target.
  StyleProperty<Target, Value> _property;
};

}  // namespace brisk
