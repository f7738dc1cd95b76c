/*
 * Makes a component from each record of an ease with parameters, registers it under its content
 * name and keeps the ease it creates.
 */
#include "Code/Lib/Vornet/Version1/SerializedEase.h"

#include "Code/Lib/Vornet/Serialization/ComplexEases.h"
#include "Engine/Assets/Register.h"

namespace brisk {
namespace {

/// A component with the fields and the curve of the record `Shape`.
template <class Shape>
class EaseComponent final : public ComplexSerializedEase {
 public:
  std::string easeName() const override { return _shape.easeName(); }
  void listFields(FieldCollector& fields) { fields.inherit(_shape); }

 private:
  Ease createEase() const override { return _shape.ease(); }

  Shape _shape;
};

// Nothing reads the array; it exists so that its initialisers run the registrations.
[[maybe_unused]] const Kind* const kinds[] = {
    &registerKind<Component, EaseComponent<ComplexEase_AnimationCurve>>("Ease_AnimationCurve"),
    &registerKind<Component, EaseComponent<ComplexEase_Punch>>("Ease_Punch"),
};

}  // namespace

// The reference points into the kept value, so `invalidate()` ends its life; copy the ease to hold
// it longer.
const Ease& ComplexSerializedEase::ease() {
  if (!_ease) _ease = createEase();
  return *_ease;
}

void SerializedEase::loadShorthand(const ContentValue& name) { *this = name.as<SimpleSerializedEase>(); }

}  // namespace brisk
