/*
 * Turns drags, wheel notches and inertia into a target offset, which `scrollTo` applies by moving
 * the content along the permitted axes. The offset is not stored but read back from the content's
 * position, so moves made elsewhere count too. While a drag lasts, `onFrame` measures its speed,
 * and after the release `coast` spends that speed and pulls an overstretched end back.
 * `announceChange` compares offset and sizes with those last announced, so listeners hear of each
 * state once.
 */
#include "Engine/UI/Widgets/ScrollView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"

namespace brisk {

REGISTER_KIND(Component, ScrollView);

namespace {

constexpr float unitsPerNotch = 48;
/// Rates of exponential decay, per second.
constexpr float friction = 2.5f;
constexpr float brakingPastEnd = 30;
constexpr float springBack = 14;
/// How quickly the measured speed of a drag follows the finger, per second.
constexpr float speedTracking = 25;
constexpr float restingSpeed = 4;
constexpr float restingDistance = 0.1f;

/// How far the content follows a finger that has pulled it `pull` past an end: never as far as `limit`.
float stretched(float pull, float limit) {
  constexpr float give = 0.55f;
  const float eased = std::abs(pull) * give;
  // A pull of 100 with a limit of 200 gives 200 * 55 / 255, about 43. The test for zero also
  // avoids 0 / 0 when the limit is zero.
  return eased == 0 ? 0 : math::sign(pull) * limit * eased / (eased + limit);
}

/// Offsets grow as the content moves left and up.
Vector2 offsetChangeOf(Vector2 movement) { return {-movement.x, movement.y}; }

}  // namespace

Vector2 ScrollView::normalizedPosition() const {
  const Vector2 scrolled = offset();
  const Vector2 most = range();
  // Content that fits has a range of zero, which must not be divided by. With a range of 200, a
  // vertical offset of 50 gives 0.75.
  return {most.x > 0 ? scrolled.x / most.x : 0, most.y > 0 ? 1 - scrolled.y / most.y : 1};
}

void ScrollView::setNormalizedPosition(Vector2 position) {
  _velocity = {};
  scrollTo(scale({position.x, 1 - position.y}, range()));
}

void ScrollView::centreOn(const UiRect& child) {
  const Handle<UiRect> port = viewport();
  const Vector2 from = port->screenPointToLocal(port->screenRect().center());
  const Vector2 to = port->screenPointToLocal(child.screenRect().center());
  _velocity = {};
  // A child 80 units below the middle needs the content to move up by 80, which raises the offset
  // by 80.
  scrollTo(withinRange(offset() + offsetChangeOf(from - to)));
}

void ScrollView::onDragPossible(const PointerEvent& /*event*/) { _velocity = {}; }

void ScrollView::onBeginDrag(const PointerEvent& event) {
  // Starts from where the pointer was pressed, so the way it went before the drag began counts
  // too. A second pointer's drag replaces the first, whose events are then ignored.
  _drag = {event.pointerId, viewport()->screenPointToLocal(event.pressPosition), offset()};
  _offsetLastFrame = offset();
}

void ScrollView::onDrag(const PointerEvent& event) {
  if (!_drag || _drag->pointerId != event.pointerId) return;
  // Measured from the start of the drag and not step by step, so a finger that returns from past
  // an end brings the content back exactly.
  const Vector2 moved = viewport()->screenPointToLocal(event.position) - _drag->startPoint;
  const Vector2 wanted = _drag->startOffset + offsetChangeOf(moved);
  const Vector2 allowed = withinRange(wanted);
  const Vector2 pull = wanted - allowed;
  const Vector2 window = viewport()->size();
  scrollTo(allowed + Vector2(stretched(pull.x, window.x), stretched(pull.y, window.y)));
}

void ScrollView::onEndDrag(const PointerEvent& event) {
  if (_drag && _drag->pointerId == event.pointerId) _drag.reset();
}

void ScrollView::onWheel(float notches) {
  _velocity = {};
  const Vector2 direction = _vertical ? Vector2::up() : Vector2::right();
  // Positive notches lead toward the top, or toward the left in a view that scrolls only sideways.
  // The wheel cannot overstretch an end.
  scrollTo(withinRange(offset() - direction * (notches * unitsPerNotch)));
}

void ScrollView::onFrame() {
  const float seconds = Clock::unscaledDeltaTime();
  if (_drag) {
    // A share of the new speed is blended in, about 0.42 at 60 frames per second. A finger held
    // still lets the speed fade, so releasing it then flings nothing.
    _velocity = lerp(_velocity, (offset() - _offsetLastFrame) / seconds, speedTracking * seconds);
    _offsetLastFrame = offset();
  } else if (range() != _announcedRange && _velocity == Vector2::zero()) {
    // When a size changes while the content rests, it is put within its ends at once instead of
    // springing there.
    scrollTo(withinRange(offset()));
  } else {
    coast(seconds);
  }
  announceChange();
}

void ScrollView::onDisabled() {
  _drag.reset();
  _velocity = {};
}

Vector2 ScrollView::offset() const {
  const Vector2 topLeft{0, 1};
  // Adds the content's local position to a corner in its own space, which matches the viewport's
  // space only for an unscaled content directly under it.
  const Vector2 corner = _content->owner().localPosition().xy() + _content->rect().pointAt(topLeft);
  return offsetChangeOf(corner - viewport()->rect().pointAt(topLeft));
}

Vector2 ScrollView::range() const { return componentMax(_content->size() - viewport()->size(), {}); }

Vector2 ScrollView::withinRange(Vector2 offset) const { return componentMax(componentMin(offset, range()), {}); }

void ScrollView::scrollTo(Vector2 target) {
  const Vector2 change = scale(target - offset(), {_horizontal ? 1.f : 0.f, _vertical ? 1.f : 0.f});
  if (change == Vector2::zero()) return;
  _content->setAnchoredPosition(_content->anchoredPosition() + offsetChangeOf(change));
  announceChange();
}

void ScrollView::coast(float seconds) {
  Vector2 next = offset() + _velocity * seconds;
  const Vector2 allowed = withinRange(next);
  for (const int axis : {0, 1}) {
    const float beyond = next[axis] - allowed[axis];
    // The exponential makes the decay independent of the frame rate: within the ends, about 8% of
    // the speed is left after a second.
    _velocity[axis] *= std::exp(-(beyond == 0 ? friction : brakingPastEnd) * seconds);
    if (std::abs(_velocity[axis]) < restingSpeed) _velocity[axis] = 0;
    // An overshoot of 10 shrinks to about 7.9 in a sixtieth of a second. The last 0.1 is dropped,
    // as the decay alone would never reach the end.
    next[axis] = allowed[axis] + (std::abs(beyond) < restingDistance ? 0 : beyond * std::exp(-springBack * seconds));
  }
  scrollTo(next);
}

void ScrollView::announceChange() {
  // `onFrame` gets here after `scrollTo` may already have told the listeners, and one of them may
  // have destroyed this view.
  if (!exists()) return;
  const Vector2 window = viewport()->size();
  if (offset() == _announcedOffset && range() == _announcedRange && window == _announcedViewport) return;
  // Recorded before the listeners are told, so that one that scrolls again does not set off the
  // same announcement.
  _announcedOffset = offset();
  _announcedRange = range();
  _announcedViewport = window;
  notifyValueChanged(normalizedPosition());
}

void ScrollView::check(ContentCheck& check) {
  check.require(!_content || (_content->owner().parent() && _content->owner().parent()->isWithin(owner())),
                "the content must lie under the scroll view");
}

}  // namespace brisk
