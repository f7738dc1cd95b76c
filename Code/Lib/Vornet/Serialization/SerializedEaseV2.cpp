/*
 * Loads an authored ease from its short forms, and with it the choice between simple and complex
 * that ease() later goes by.
 */
#include "Code/Lib/Vornet/Serialization/SerializedEaseV2.h"

#include "Code/Lib/Vornet/Serialization/ComplexEases.h"
#include "Code/Lib/Vornet/Serialization/LoadKind.h"

namespace brisk {

void SerializedEaseV2::loadShorthand(const ContentValue& content) {
  using AnyEase = AnyKind<IComplexSerializedEase>;
  if (content.isList()) {
    *this = SerializedEaseV2(AnyEase::make<ComplexEase_AnimationCurve>(content.as<Curve>()));
  } else if (content.text() == "Punch" || content.text() == "Shake") {
    *this = SerializedEaseV2(content.as<AnyEase>());
  } else {
    *this = content.as<SimpleSerializedEase>();
  }
}

bool SerializedEaseV2::loadExtraKey(const ContentValue& key, const ContentValue& value) {
  // Keys with an underscore are left to the ordinary fields; another key, such as Punch in {Punch:
  // [6, 0.5]}, names a complex kind.
  if (key.text().starts_with('_')) return false;
  _isComplex = true;
  loadKind(_complex, key).load(value);
  return true;
}

}  // namespace brisk
