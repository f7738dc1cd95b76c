/*
 * Converts between world space, the viewport and pixels for a camera, and supplies the matrix to
 * draw with. The conversions all take the visible extent from `halfView`, so that picking and
 * drawing agree on every screen shape. Enabling and disabling keep the camera in the list from
 * which `main` takes the newest.
 */
#include "Engine/Render/Camera.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/EnabledList.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, Camera);

Handle<Camera> Camera::main() { return EnabledList<Camera>::newest(); }

Matrix4 Camera::viewProjection() const {
  const Vector2 half = halfView();
  // The view matrix undoes the camera's turn and position; the object's own scale plays no part.
  const Quaternion undoTurn = owner().rotation().inverse();
  return Matrix4::perspective(2 * std::atan(half.y) * math::radToDeg, half.x / half.y, _nearClip, _farClip) *
         Matrix4::trs(undoTurn * -owner().position(), undoTurn, Vector3::one());
}

Vector3 Camera::worldToViewport(Vector3 point) const {
  const Vector3 seen = owner().rotation().inverse() * (point - owner().position());
  // A point level with the camera has no place on the screen and gives all zeros. Behind it,
  // dividing by a negative z mirrors x and y, so check z before using them.
  if (seen.z == 0) return {};
  const Vector2 view = halfView() * (2 * seen.z);
  return {0.5f + seen.x / view.x, 0.5f + seen.y / view.y, seen.z};
}

Vector3 Camera::worldToScreen(Vector3 point) const { return scale(worldToViewport(point), Vector3(Screen::size(), 1)); }

Ray Camera::screenToRay(Vector2 pixel) const {
  const Vector2 screen = Screen::size();
  const Vector2 fromCentre{2 * pixel.x / screen.x - 1, 2 * pixel.y / screen.y - 1};
  // One unit forward, so its length grows towards the corners, and scaling it by `_nearClip` lands
  // on the near plane for every pixel.
  const Vector3 ahead = owner().rotation() * Vector3(scale(fromCentre, halfView()), 1);
  return {owner().position() + ahead * _nearClip, ahead};
}

void Camera::onEnabled() { EnabledList<Camera>::join(this); }

void Camera::onDisabled() { EnabledList<Camera>::leave(this); }

Vector2 Camera::halfView() const {
  constexpr float designAspect = 9.f / 16;
  const float aspect = Screen::size().x / Screen::size().y;
  // At 60 degrees the half height is 0.577 on 9:16. On 9:18 it grows by 0.5625 / 0.5 = 1.125 to
  // 0.65, which keeps the half width at 0.325.
  const float halfHeight = std::tan(_fieldOfView / 2 * math::degToRad) * std::max(1.f, designAspect / aspect);
  return {halfHeight * aspect, halfHeight};
}

void Camera::check(ContentCheck& check) const {
  // Written as a negated range so that NaN, which fails every comparison, is reported too.
  if (!(_fieldOfView > 0 && _fieldOfView < 180)) {
    check.failField("_fieldOfView", fmt::format("{:g} degrees lies outside 0 to 180", _fieldOfView),
                    "between 0 and 180 degrees");
  }
  if (!(_nearClip > 0 && _nearClip < _farClip)) {
    check.failField("_nearClip", fmt::format("{:g} lies outside 0 to _farClip", _nearClip),
                    fmt::format("between 0 and {:g}", _farClip));
  }
}

}  // namespace brisk
