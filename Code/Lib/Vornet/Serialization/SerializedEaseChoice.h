#pragma once

#include <optional>
#include <string>

#include "Code/Lib/Functional/Validation.h"
#include "Code/Lib/Vornet/Serialization/Invalidatable.h"
#include "Code/Lib/Vornet/Serialization/SimpleSerializedEase.h"

namespace brisk {

/// An authored ease: a named one, or one with parameters that `Complex` points to.
template <class Complex>
class SerializedEaseChoice : public Invalidatable, public IValidationFieldsBlacklist {
 public:
  SerializedEaseChoice() = default;
  SerializedEaseChoice(SimpleSerializedEase simple) : _simple(simple) {}
  explicit SerializedEaseChoice(Complex complex) : _isComplex(true), _complex(std::move(complex)) {}

  /// Made on first use and kept.
  const Ease& ease() const {
    if (!_ease) _ease = _isComplex ? _complex->ease() : toEase(_simple);
    return *_ease;
  }

  bool isComplex() const { return _isComplex; }
  bool isSimple() const { return !_isComplex; }

  void invalidate() override {
    _ease.reset();
    if (_complex) _complex->invalidate();
  }

  /// For tools, after they have switched between simple and complex.
  void complexChanged() {
    if (isSimple()) _complex = {};
  }

  std::string toString() const {
    if (isSimple()) return std::string(enumName(_simple));
    return _complex ? _complex->easeName() : "not set";
  }

  std::vector<std::string_view> blacklistedValidationFields() const override {
    return {_isComplex ? "_simple" : "_complex"};
  }

 protected:
  bool _isComplex = false;
  SimpleSerializedEase _simple = SimpleSerializedEase::Linear;
  Complex _complex;
  AUTHORED_FIELDS(_isComplex, _simple, _complex);

 private:
  mutable std::optional<Ease> _ease;
};

}  // namespace brisk
