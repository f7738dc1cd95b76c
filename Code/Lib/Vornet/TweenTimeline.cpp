/*
 * Places elements on a time axis and passes each move of the timeline on to the elements it
 * crosses, in their own local time. The builder collects effects and tracks the total duration;
 * `build` sorts them by start, an order that the forward walk relies on. Moves run front to back
 * or back to front, and the direction of the previous move decides whether an element at the very
 * starting point is visited again.
 */
#include "Code/Lib/Vornet/TweenTimeline.h"

#include <algorithm>

#include "Engine/Core/Math.h"

namespace brisk {
namespace {

using Builder = TweenTimeline::Builder;

/// At the far edge this is the element's own duration: a difference of two times may round to just below it, and a
/// nested timeline would then never reach its last callback.
float timeWithin(const TweenTimeline::Effect& effect, float time) {
  // For an element from 2 to 5, time 6 gives 3, time 3 gives 1 and time 1 gives 0.
  return time >= effect.endsAt ? effect.duration : std::max(effect.relativize(time), 0.f);
}

}  // namespace

float Builder::insert2(float at, TweenElementPtr element) {
  // Read once: the timeline does not follow an element whose duration changes later.
  const float duration = element->duration();
  const float endsAt = at + duration;
  // An element inside the present span leaves the total alone: after 0 to 2, one from 1 to 1.5
  // keeps it at 2.
  _totalDuration = std::max(_totalDuration, endsAt);
  _effects.push_back({at, endsAt, duration, std::move(element)});
  return endsAt;
}

Builder& Builder::insert(float at, TweenElementPtr element) {
  insert2(at, std::move(element));
  return *this;
}

Builder& Builder::insert(float at, TweenCallback::Action callback) {
  return insert(at, TweenCallback::a(std::move(callback)));
}

Builder& Builder::insert(float at, TweenElementPtr element, float& elementEndsAt) {
  elementEndsAt = insert2(at, std::move(element));
  return *this;
}

// Goes after the latest end so far, which need not be that of the element inserted last.
Builder& Builder::append(TweenElementPtr element) { return insert(_totalDuration, std::move(element)); }
Builder& Builder::append(TweenCallback::Action callback) { return insert(_totalDuration, std::move(callback)); }
Builder& Builder::append(TweenElementPtr element, float& elementEndsAt) {
  return insert(_totalDuration, std::move(element), elementEndsAt);
}
Builder& Builder::append(const Option<TweenElementPtr>& maybeElement) {
  return maybeElement ? append(*maybeElement) : *this;
}
float Builder::append2(TweenElementPtr element) { return insert2(_totalDuration, std::move(element)); }

Builder& Builder::appendDelay(float delaySeconds) {
  // Without a further element, the delay remains as empty time at the end.
  _totalDuration += delaySeconds;
  return *this;
}

std::shared_ptr<TweenTimeline> Builder::build() const {
  // Sorts a copy, so the builder can go on and build again; the elements themselves are shared
  // between the results.
  std::vector<Effect> sorted = _effects;
  // Stable, so elements with the same start keep the order in which they were inserted.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Effect& a, const Effect& b) { return a.startsAt < b.startsAt; });
  return std::make_shared<TweenTimeline>(TweenTimeline(_totalDuration, std::move(sorted)));
}

Builder TweenTimeline::sequential(const std::vector<TweenElementPtr>& elements) {
  Builder result;
  for (const TweenElementPtr& element : elements) result.append(element);
  return result;
}

Builder TweenTimeline::withGrowingDelay(const std::vector<TweenElementPtr>& elements, float delayBetweenEach) {
  Builder result;
  // With 0.1 between each, the starts are 0, 0.1 and 0.2, whether or not the elements overlap.
  for (std::size_t i = 0; i < elements.size(); ++i)
    result.insert(static_cast<float>(i) * delayBetweenEach, elements[i]);
  return result;
}

std::shared_ptr<TweenTimeline> TweenTimeline::single(TweenElementPtr element, float delay) {
  return builder().insert(delay, std::move(element)).build();
}

void TweenTimeline::setTimePassed(float time, bool applyEffectsForRelativeTweens) {
  time = math::clamp(time, 0.f, _duration);
  if (time != _timePassed)
    setRelativeTimePassed({_timePassed, time, time > _timePassed, applyEffectsForRelativeTweens});
}

void TweenTimeline::setRelativeTimePassed(const TweenMove& move) {
  _timePassed = math::clamp(move.timePassed, 0.f, _duration);
  // A move of no length still counts when the direction turns, since elements at this very point
  // may then be due again.
  if (_timePassed == move.previousTimePassed && move.playingForwards == _lastDirectionWasForwards) return;
  if (move.playingForwards) {
    moveForwards(move);
  } else {
    moveBackwards(move);
  }
  // Written last, because both walks still need the direction of the move before this one.
  _lastDirectionWasForwards = move.playingForwards;
}

// The move is a copy whose times are rewritten for each element; the direction and the relative
// flag pass through unchanged.
void TweenTimeline::moveForwards(TweenMove move) const {
  const float from = move.previousTimePassed;
  const float to = move.timePassed;
  for (const Effect& effect : _effects) {
    // Starts are sorted, so nothing after this one can have begun.
    if (effect.startsAt > to) break;
    if (effect.endsAt < from) continue;
    const bool endedHere = effect.endsAt == from;
    // The previous forward move already finished this element. A callback at 2 runs in the move
    // from 1 to 2 and must not run again from 2 to 3.
    if (endedHere && _lastDirectionWasForwards) continue;
    // Negative for an element that starts after `from`: start 2 and `from` 1 give -1, so it can
    // tell that it is being entered.
    move.previousTimePassed = endedHere ? effect.duration : effect.relativize(from);
    move.timePassed = timeWithin(effect, to);
    // Strict: a move that stops exactly at the end has not left the element.
    move.exitTween = effect.endsAt < to;
    effect.element->setRelativeTimePassed(move);
  }
}

void TweenTimeline::moveBackwards(TweenMove move) const {
  const float from = move.previousTimePassed;
  const float to = move.timePassed;
  for (auto effect = _effects.rbegin(); effect != _effects.rend(); ++effect) {
    // Can't break off here: the effects are sorted by start, so an earlier one may still end
    // later.
    if (effect->endsAt < to || effect->startsAt > from) continue;
    // Mirrors the forward rule: the last backward move already brought this element to its start.
    if (effect->startsAt == from && !_lastDirectionWasForwards) continue;
    move.previousTimePassed = effect->endsAt == from ? effect->duration : effect->relativize(from);
    move.timePassed = timeWithin(*effect, to);
    move.exitTween = effect->startsAt > to;
    effect->element->setRelativeTimePassed(move);
  }
}

void TweenTimeline::applyStateAt(float time) {
  for (const Effect& effect : _effects) {
    // Both edges count, so where one element ends and the next starts both apply, and the later
    // one has the last word.
    if (time < effect.startsAt || time > effect.endsAt) continue;
    if (IApplyStateAt* applier = effect.element->asApplyStateAt()) applier->applyStateAt(timeWithin(effect, time));
  }
}

}  // namespace brisk
