/*
 * Hands the mesh passes an endless plane with its pattern and colours, and estimates how much of
 * the screen that plane hides. Enabling and disabling keep the object in a shared list, from which
 * the frame takes the newest ground.
 */
#include "Engine/Render/Ground.h"

#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/EnabledList.h"
#include "Engine/Render/Pipeline/MeshPasses.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

Shading shadingOf(Ground::Pattern pattern) {
  switch (pattern) {
    case Ground::Pattern::Checker:
      return Shading::Checker;
    case Ground::Pattern::Stripes:
      return Shading::Stripes;
    case Ground::Pattern::Patches:
      break;
  }
  // Outside the switch, so that each path returns a value.
  return Shading::Patches;
}

}  // namespace

REGISTER_KIND(Component, Ground);

void Ground::addTo(MeshPasses& passes, float reach) const {
  // A road or a floor at the object's own height must not flicker against it.
  constexpr float clearance = 0.03f;
  // Tiling is the inverse of the size: a size of 4 gives 0.25 on both axes.
  passes.addGround({.tiling = Vector2::one() / _patternSize, .shading = shadingOf(_pattern)},
                   {.mainPaint = _color, .trimPaint = _patternColor}, owner().position().y - clearance, reach);
}

float Ground::coveredShare(const Camera& camera) const {
  const SceneObject& eye = camera.owner();
  const float altitude = eye.position().y - owner().position().y;
  const Vector3 ahead = Vector3(eye.forward().x, 0, eye.forward().z).normalized();
  // A rolled camera tilts the horizon, and then no single height bounds the ground.
  const bool isUpright = eye.up().y > 0 && std::abs(eye.right().y) < 1e-3f;
  if (altitude <= 0 || !isUpright) return 0;
  // Projects a ground point half the far distance ahead: from 5 above the ground with a far clip
  // of 200, it lies 100 ahead and 5 down. Its viewport height is the share.
  const Vector3 far = camera.worldToViewport(eye.position() + ahead * (camera.farClip() / 2) - Vector3(0, altitude, 0));
  // Outside the depth range nothing is claimed as covered.
  return far.z > 0 && far.z < camera.farClip() ? math::clamp01(far.y) : 0;
}

void Ground::onEnabled() { EnabledList<Ground>::join(this); }

void Ground::onDisabled() { EnabledList<Ground>::leave(this); }

}  // namespace brisk
