#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Render/Pipeline/SceneView.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// The sun, shining along its object's +z, with the light of the sky and the shadows that go with it.
class Light : public Component {
 public:
  /// That of the light enabled last; a fair day without one.
  static Lighting current();

  Color color() const { return _color; }
  void setColor(Color color) { _color = color; }
  float intensity() const { return _intensity; }
  void setIntensity(float intensity) { _intensity = intensity; }

  void onEnabled() override;
  void onDisabled() override;

 private:
  /// How much of a surface's colour the sun gives at an intensity of 1; the sky gives the rest.
  static constexpr float sunShare = 0.36f;

  Color _color = (Lighting().sun / sunShare).withAlpha(1);
  float _intensity = 1;
  Color _skyLight = Lighting().fromSky;
  Color _groundLight = Lighting().fromGround;
  Color _shadowColor = Lighting().shadow;
  float _shadowHeight = 0;
  AUTHORED_FIELDS(_color, _intensity, _skyLight, _groundLight, _shadowColor, _shadowHeight);
};

}  // namespace brisk
