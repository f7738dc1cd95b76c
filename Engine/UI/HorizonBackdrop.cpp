/*
 * Keeps the horizon of a square picture level with the camera's by writing pivot, anchors and size
 * anew as it is enabled and in late frames.
 */
#include "Engine/UI/HorizonBackdrop.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Camera.h"

namespace brisk {
namespace {

/// From 0 at the bottom of the screen to 1 at its top, also when the horizon is out of view.
float horizonOf(const Camera& camera) {
  constexpr float farAway = 1000;
  const Vector3 forward = camera.owner().forward();
  const Vector3 levelAhead = Vector3{forward.x, 0, forward.z} * farAway;
  const Vector3 seen = camera.worldToViewport(camera.owner().position() + levelAhead);
  // Straight up or down, no level direction is left and the point is the camera's own position,
  // without depth; 1 then leaves no sky to cover.
  return seen.z > 0 ? std::clamp(seen.y, 0.0f, 1.0f) : 1;
}

}  // namespace

REGISTER_KIND(Component, HorizonBackdrop);

void HorizonBackdrop::fit() {
  const auto camera = Camera::main();
  const auto parent = uiRect().parentRect();
  if (!camera || !parent) return;

  const float horizon = horizonOf(*camera);
  const float skyHeight = parent->size().y * (1 - horizon);
  // With `_horizon` at 0.2, 1000 units of sky need a side of 1000 / 0.8 = 1250, as 0.8 of the
  // picture stands above its horizon.
  const float side = std::max(parent->size().x, skyHeight / (1 - _horizon)) * _overscan;
  const Vector2 middleOfHorizon{0.5f, horizon};
  uiRect().setPivot({0.5f, _horizon});
  uiRect().setPlacement({middleOfHorizon, middleOfHorizon}, Vector2::zero(), {side, side});
}

void HorizonBackdrop::check(ContentCheck& check) const {
  // Negated so that NaN fails too. At 1, `fit` would divide by zero.
  if (!(_horizon >= 0 && _horizon < 1)) {
    check.failField("_horizon", fmt::format("{:g} lies outside 0 to 1", _horizon), "0 up to, but not, 1");
  }
}

}  // namespace brisk
