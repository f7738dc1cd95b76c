#pragma once

#include "Code/Lib/Vornet/Serialization/SerializedEaseV2.h"
#include "Engine/Core/Curve.h"

namespace brisk {

namespace quantities {
/// The swings of a punch ease, which it builds at once and walks on every frame of its tween. A hundred already swing
/// more often than frames come in a tween of a second and a half at the target rate of 60.
struct Swings {
  static constexpr double most = 100;
};
}  // namespace quantities

class ComplexEase_AnimationCurve final : public IComplexSerializedEase {
 public:
  explicit ComplexEase_AnimationCurve(Curve curve = Curve::linear()) : _curve(std::move(curve)) {}

  std::string easeName() const override { return "AnimationCurve"; }
  Ease ease() const override;

 private:
  void loadShorthand(const ContentValue& keys);

  Curve _curve;
  AUTHORED_FIELDS(_curve);
};

class ComplexEase_Punch final : public IComplexSerializedEase {
 public:
  std::string easeName() const override;
  Ease ease() const override { return Eases::punch(_vibrato, _elasticity); }

 private:
  void loadShorthand(const ContentValue& content);

  int _vibrato = 10;
  float _elasticity = 1;
  AUTHORED_FIELDS(quantity<quantities::Swings>(_vibrato), _elasticity);
};

/// A sine wave around 0 whose speed and height follow two curves.
class ComplexEase_Shake final : public IComplexSerializedEase {
 public:
  std::string easeName() const override;
  Ease ease() const override;

 private:
  Curve _intensityOverTime = Curve::linear();
  Curve _amplitudeOverTime = Curve::linear();
  /// Radians over the whole tween, at an intensity of 1.
  float _intensityMulti = 20;
  AUTHORED_FIELDS(_intensityOverTime, _amplitudeOverTime, _intensityMulti);
};

}  // namespace brisk
