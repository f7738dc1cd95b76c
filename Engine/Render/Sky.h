#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Render/Fog.h"
#include "Engine/Render/Pipeline/SkyDome.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class MeshQueue;

/// The gradient and clouds behind the scene. Enabling it sets the `Fog`; the one enabled last is shown.
class Sky : public Component {
 public:
  /// Adds the dome, `radius` around `eye`.
  void addTo(MeshQueue& queue, Vector3 eye, float radius);

  void onEnabled() override;
  void onDisabled() override;

 private:
  void setFog() const;

  Color _topColor{0.29f, 0.66f, 1};
  Color _cloudColor = Color::white();
  Color _fogColor = Fog::defaultColor;
  /// An end that is not beyond the start means no fog.
  float _fogStart = 28;
  float _fogEnd = 90;
  AUTHORED_FIELDS(_topColor, _cloudColor, _fogColor, _fogStart, _fogEnd);

  SkyColors _domeColors;
  Mesh _dome;
};

}  // namespace brisk
