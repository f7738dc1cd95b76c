/*
 * Plays the target's timeline inside another one by converting times. Each move or state that
 * arrives in outer time is scaled to the target's length, mirrored if reversed, and passed to that
 * timeline directly. The outer length is either custom or the target's own divided by the time
 * scale.
 */
#include "Code/Lib/Vornet/Serialization/NestedTimeline.h"

#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/Register.h"

namespace brisk {
namespace {

[[maybe_unused]] const Kind& kind = registerKind<ISerializedTweenTimelineElementBase, NestedTimeline>("TweenManager");

}  // namespace

float NestedTimeline::duration() const {
  if (_customDuration) return _duration;
  // A target of 6 at a time scale of 2 takes 3 here. Without a target the length is 1.
  return _target ? _target->timeline()->duration() / _timeScale : 1;
}

void NestedTimeline::trySetDuration(float duration) {
  if (_customDuration) _duration = duration;
}

bool NestedTimeline::isValid() const { return _target && !_target->serializedTimeline().buildingTimeline(); }

void NestedTimeline::applyStateAt(float time) {
  _target->timeline()->setTimePassed(convert({.timePassed = time}).timePassed, true);
}

void NestedTimeline::setRelativeTimePassed(const TweenMove& move) {
  _target->timeline()->setRelativeTimePassed(convert(move));
}

TweenMove NestedTimeline::convert(TweenMove move) const {
  const float inner = _target->timeline()->duration();
  // With an outer length of 2 and an inner one of 6, time 1 becomes 3. A length of 0 cannot be
  // divided by, so the move is stretched over the whole inner timeline instead.
  if (const float outer = duration(); outer != 0) {
    move.previousTimePassed = move.previousTimePassed / outer * inner;
    move.timePassed = move.timePassed / outer * inner;
  } else if (move.playingForwards) {  // Squeezed into an instant, the whole timeline is crossed at once.
    move.timePassed = inner;
  } else {
    move.previousTimePassed += inner;
  }
  move.exitTween = false;
  // Mirrored last, because `mirroredIn` is given the inner length and so needs times already
  // converted to it.
  return _reversed ? move.mirroredIn(inner) : move;
}

void NestedTimeline::loadShorthand(const ContentValue& target) { target.loadInto(_target); }

void NestedTimeline::check(ContentCheck& check) const {
  // `duration` divides by the time scale only when there is no custom duration, so only then must
  // it be in range.
  if (!_customDuration) check.requireQuantity<quantities::TimeScale>("_timeScale");
}

}  // namespace brisk
