/*
 * Moves the tank sideways from touch and keyboard input, one `update` per frame. A held finger is
 * handled by `follow` or `swipe`, depending on the control type the player has stored, and the
 * keyboard axis is added after that. Both write the run's horizontal offset directly, in steps
 * scaled by `stride`.
 */
#include "Code/Tanks/Player/Steering.h"

#include <cmath>

#include "Code/Economy/Currencies.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/Tanks/Run/RunContext.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"

namespace brisk::tank {
namespace {

constexpr float edgeMargin = 0.25f;
constexpr float swipeGain = 30;
constexpr float axisDeadZone = 0.01f;

// Keeps the offset `edgeMargin` short of the reach on both sides: a reach of 4 allows -3.75 to
// 3.75.
float within(float reach, float offset) { return math::clamp(offset, edgeMargin - reach, reach - edgeMargin); }

}  // namespace

void Steering::update() {
  const Pointer finger = Input::primary();
  if (!finger.held) {
    // Without this the next touch would be measured from where the last one ended, and the tank
    // would jump.
    _maybeHorizontalTouch = None;
  } else if (Currencies::instance().horizontalControlType.value() == HorizontalControlType::Follow) {
    follow(finger.position.x);
  } else {
    swipe(finger.position.x);
  }

  const float axis = Input::axis("Horizontal");
  // The time keeps moving while the finger is held, even if it rests. The dead zone keeps a slight
  // drift of the axis from counting as input.
  if (finger.held || std::abs(axis) > axisDeadZone) _lastTimeScreenWasTouchedRx.set(Clock::time());
  float& offset = _run.horizontalOffset.value();
  offset = within(_run.maxTankWidthDist() / 2, offset + axis * stride());
}

void Steering::swipe(float fingerX) {
  // The first frame of a touch has no anchor yet, so it gives no push.
  const float anchor = _maybeHorizontalTouch.getOrElse(fingerX);
  // Measured against the screen height, so the same swipe counts alike at any resolution: 96
  // pixels of 1920 give 0.05 * 30 = 1.5 strides.
  const float push = (fingerX - anchor) / static_cast<float>(Screen::height()) * swipeGain;
  float& offset = _run.horizontalOffset.value();
  offset = within(_run.maxTankWidthDist(), offset + push * stride());
  // The anchor closes half the gap each frame, so under a resting finger the push halves from
  // frame to frame.
  _maybeHorizontalTouch = Some::a((fingerX + anchor) / 2);
}

void Steering::follow(float fingerX) const {
  const float width = _run.maxTankWidthDist();
  // Projects a point level with the tank, so that the finger is compared in pixels at the tank's
  // own depth.
  const auto screenX = [&](float x) { return _run.dfg().mainCamera->worldToScreen(Exts::withX(_run.tankPosition(), x)).x; };
  const float target = Exts::remap(fingerX, screenX(-width / 2), screenX(width / 2), edgeMargin - width, width - edgeMargin);
  float& offset = _run.horizontalOffset.value();
  // At most one stride per frame, so the tank glides to a distant finger.
  offset = math::moveTowards(offset, target, stride());
}

// Scaled by the frame time, so the speed does not depend on the frame rate.
float Steering::stride() const { return _run.backing._sidewaysSpeed * Clock::deltaTime(); }

}  // namespace brisk::tank
