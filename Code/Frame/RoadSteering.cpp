/*
 * An update moves one offset, first by touch and then by the keys. A held pointer either swipes,
 * which adds steps from the finger's movement, or is followed, which draws the offset toward the
 * finger's place across the road. The keys come last, and their clamp bounds the result of both.
 */
#include "Code/Frame/RoadSteering.h"

#include "Code/Economy/Currencies.h"
#include "Code/Frame/RoadCoordinates.h"
#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"

namespace brisk {
namespace {

constexpr float swipeGain = 30;
constexpr float axisDeadZone = 0.01F;

}  // namespace

void RoadSteering::update(Vector3 unitPosition, const RoadPoints& road) {
  if (const Pointer pointer = Input::primary(); pointer.held) {
    if (Currencies::instance().horizontalControlType.value() == HorizontalControlType::Follow) {
      follow(pointer.position.x, unitPosition, road);
    } else {
      // The last release may have come during a pause, when nobody was looking.
      if (pointer.pressed) _maybeHorizontalTouch = None;
      swipe(pointer.position.x);
    }
    _lastTimeScreenWasTouchedRx.set(Clock::time());
  } else {
    // Forgets the finger, so that the next swipe starts from its own place without a jump.
    _maybeHorizontalTouch = None;
  }
  applyKeys();
}

void RoadSteering::swipe(float pointerX) {
  const float reference = _maybeHorizontalTouch.getOrElse(pointerX);
  const float step =
      (pointerX - reference) / Screen::size().y * swipeGain * _settings.sidewaysSpeed * Clock::deltaTime();
  _offset.set(math::clamp(_offset.value() + step, -touchLimit(), touchLimit()));
  // Halves the lag, so the unit glides on after the finger stops: a move from 100 to 140 counts as
  // 40, then 20, then 10.
  _maybeHorizontalTouch = Some::a((pointerX + reference) / 2);
}

void RoadSteering::follow(float pointerX, Vector3 unitPosition, const RoadPoints& road) const {
  const auto unit = RoadCoordinates::of(unitPosition, road);
  // Offsets in `RoadCoordinates` grow to the left, against `_offset`, so the left edge is at plus
  // half the width.
  const float left = _settings.camera->worldToScreen(unit.withOffset(_settings.roadWidth / 2)).x;
  const float right = _settings.camera->worldToScreen(unit.withOffset(-_settings.roadWidth / 2)).x;
  const float target = Exts::remap(pointerX, left, right, -touchLimit(), touchLimit());
  _offset.set(math::moveTowards(_offset.value(), target, maxStep()));
}

void RoadSteering::applyKeys() const {
  const float axis = Input::axis("Horizontal");
  // The dead zone holds back only the time stamp; the offset takes smaller axis values too.
  if (std::abs(axis) > axisDeadZone) _lastTimeScreenWasTouchedRx.set(Clock::time());
  const float limit = _settings.reach - edgeMargin;
  _offset.set(math::clamp(_offset.value() + axis * maxStep(), -limit, limit));
}

float RoadSteering::maxStep() const { return _settings.sidewaysSpeed * Clock::deltaTime(); }

}  // namespace brisk
