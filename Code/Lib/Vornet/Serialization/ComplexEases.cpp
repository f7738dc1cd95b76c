/*
 * Builds eases from authored fields and registers their kinds under short names. The eases capture
 * copies of the fields, so one already built neither depends on its author object nor follows
 * later changes to it.
 */
#include "Code/Lib/Vornet/Serialization/ComplexEases.h"

#include "Code/Lib/Vornet/Serialization/LoadKind.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"

namespace brisk {
namespace {

[[maybe_unused]] const Kind* const kinds[] = {
    &registerKind<IComplexSerializedEase, ComplexEase_AnimationCurve>("AnimationCurve"),
    &registerKind<IComplexSerializedEase, ComplexEase_Punch>("Punch"),
    &registerKind<IComplexSerializedEase, ComplexEase_Shake>("Shake"),
};

}  // namespace

Ease ComplexEase_AnimationCurve::ease() const {
  return [curve = _curve](float p) { return curve.evaluate(p); };
}

void ComplexEase_AnimationCurve::loadShorthand(const ContentValue& keys) { keys.loadInto(_curve); }

std::string ComplexEase_Punch::easeName() const { return format("Punch(v: {0}, e: {1})", _vibrato, _elasticity); }

void ComplexEase_Punch::loadShorthand(const ContentValue& content) {
  // Only the vibrato is required: a list with just 6 sets it and leaves the elasticity as it was.
  loadInOrder(content, 1, "[vibrato, elasticity]", _vibrato, _elasticity);
}

std::string ComplexEase_Shake::easeName() const { return format("Shake(s: {0})", _intensityMulti); }

Ease ComplexEase_Shake::ease() const {
  return [intensity = _intensityOverTime, amplitude = _amplitudeOverTime, multiplier = _intensityMulti](float p) {
    // The phase is intensity times p times multiplier. Where both curves give 0.5 at p = 0.5, a
    // multiplier of 20 yields 0.5 * sin(5), about -0.48.
    return amplitude.evaluate(p) * std::sin(intensity.evaluate(p) * p * multiplier);
  };
}

}  // namespace brisk
