#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Matrix4.h"
#include "Engine/Core/Ray.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// A perspective view along its object's +z, filling the screen.
class Camera : public Component {
 public:
  /// The camera that the scene is drawn with: the one enabled last. Empty when there is none.
  static Handle<Camera> main();

  /// Vertical, in degrees, on a 9:16 screen. What that shows stays in view on every other screen: a taller one sees
  /// more above and below, a wider one more to the sides.
  float fieldOfView() const { return _fieldOfView; }
  float farClip() const { return _farClip; }

  Matrix4 viewProjection() const;

  /// x and y run from 0 to 1 from the bottom left; z is the distance ahead of the camera, negative behind it.
  Vector3 worldToViewport(Vector3 point) const;
  /// The same with x and y in pixels.
  Vector3 worldToScreen(Vector3 point) const;
  /// From the near plane through a pixel.
  Ray screenToRay(Vector2 pixel) const;

  void onEnabled() override;
  void onDisabled() override;

 private:
  /// Half the width and height of what is seen at a distance of 1.
  Vector2 halfView() const;
  void check(ContentCheck& check) const;

  float _fieldOfView = 60;
  float _nearClip = 0.3f;
  float _farClip = 300;
  AUTHORED_FIELDS(_fieldOfView, _nearClip, _farClip);
};

}  // namespace brisk
