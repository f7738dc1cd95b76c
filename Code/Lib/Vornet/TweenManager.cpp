/*
 * Moves a timeline by signed steps of time and turns each arrival at the far edge into a next
 * iteration or the end of the run. Playing rewinds to the edge that the direction starts from,
 * then hands the manager to the runner. `update` scales the time and runs `step`, which sends the
 * start event, moves the timeline and carries time left over into further iterations. Direction,
 * iteration count and resume count are shared by all of this, and handlers may change them in the
 * middle of a step.
 */
#include "Code/Lib/Vornet/TweenManager.h"

#include <cmath>
#include <stdexcept>

#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Vornet/TweenManagerRunner.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// Seconds. A timeline that is no longer than this does not loop, or one step would hold countless iterations.
constexpr float shortestLoop = 0.001f;

// Gives, for example, `Wheel.cpp.spin@40`, after the object's path if there is a context. The
// constructor stores the text, so a later error can still name an object that is gone by then.
std::string describe(Handle<SceneObject> context, TweenCallSite site) {
  std::string place = format("{0}.{1}@{2}", site.filePath, site.memberName, site.lineNumber);
  return context ? format("Scene object '{0}', manager created at {1}", context->path(), place) : place;
}

template <class T>
T& madeOnFirstUse(Option<T>& slot) {
  // Until somebody asks for the subject its slot stays empty, and `step` and `finishRun` skip
  // their push.
  if (!slot) slot = Option<T>(T());
  return *slot;
}

}  // namespace

TweenManager::TweenManager(TimelinePtr timeline, TweenManagerLifetime lifetime, TweenTime time, Loop looping,
                           Handle<SceneObject> context, Option<Handle<Component>> maybeParentComponent,
                           TweenCallSite createdAt)
    : _timeline(std::move(timeline)),
      _lifetime(std::move(lifetime)),
      _maybeParentComponent(maybeParentComponent),
      _time(time),
      _looping(looping),
      _context(describe(context, createdAt)) {}

IRxVal<bool> TweenManager::isPlayingRx() {
  // Starts from the current state, so a watcher that comes in the middle of a run sees true at
  // once. From then on `setPlaying` keeps it up to date.
  if (!_isPlayingRx) _isPlayingRx = Some::a(RxRef<bool>(_isPlaying));
  return *_isPlayingRx;
}

IRxVal<bool> TweenManager::isNotZeroStateRx() {
  // An end forwards yields nothing here, because the target then rests away from its zero state.
  const auto cameBack = onEnd().collect([](Event event) { return Some::opt(!event.playingForwards, false); });
  const auto left = onStart().collect([](Event event) { return Some::opt(event.playingForwards, true); });
  return cameBack.join(left).toRxVal(IRxObservableToIRxValMode::notUpdatedWithoutSubscribers(), false);
}

IRxObservable<TweenManager::Event> TweenManager::onStart() { return madeOnFirstUse(_onStart); }
IRxObservable<TweenManager::Event> TweenManager::onEnd() { return madeOnFirstUse(_onEnd); }

// The handles are kept without a tracker, which would complain when a finished manager is simply dropped.
TweenManager& TweenManager::addOnStartCallback(TweenCallback::Action action) {
  _callbacks.push_back(onStart().subscribe(NoOpDisposableTracker::instance(), std::move(action)));
  return *this;
}

TweenManager& TweenManager::addOnEndCallback(TweenCallback::Action action) {
  _callbacks.push_back(onEnd().subscribe(NoOpDisposableTracker::instance(), std::move(action)));
  return *this;
}

// Whatever moves the timeline runs callbacks, which may destroy the manager's owner: hence each `self` below.

TweenManager& TweenManager::play(bool forwards) {
  const auto self = shared_from_this();
  // Must come before `rewind`, which picks the edge by direction: 0 forwards, the full duration
  // backwards.
  _forwards = forwards;
  return rewind().resume();
}

TweenManager& TweenManager::play(float startTime) {
  const auto self = shared_from_this();
  play(true);
  // The jump goes from 0, where `play` has just put the timeline, to the start time.
  _timeline->setTimePassed(startTime, true);
  return *this;
}

Future<Nothing> TweenManager::playToEnd(bool forwards) {
  const auto self = shared_from_this();
  play(forwards);
  return onEnd()
      .filter([forwards](Event event) { return event.playingForwards == forwards; })
      .discardValue()
      .toFuture();
}

TweenManager& TweenManager::resume() {
  const auto self = shared_from_this();
  // Counts also when the manager is already playing, because `finishRun` compares this number to
  // learn whether a handler played it again.
  ++_timesResumed;
  setPlaying(true);
  if (_isPlaying) TweenManagerRunner::instance()->add(*this);  // A watcher of `isPlayingRx` may have stopped it.
  return *this;
}

TweenManager& TweenManager::resume(bool forwards) {
  _forwards = forwards;
  return resume();
}

TweenManager& TweenManager::stop() {
  // Asks first, since `instance` would otherwise create a runner just to remove something from it.
  // Removal also precedes the flag: a watcher of `isPlayingRx` that resumes is then added
  // afterwards, and its entry stays.
  if (TweenManagerRunner::hasActiveInstance()) TweenManagerRunner::instance()->remove(*this);
  setPlaying(false);
  return *this;
}

TweenManager& TweenManager::stopAndResetToStart() {
  const auto self = shared_from_this();
  stop()._timeline->resetAllElementsToStart();
  return *this;
}

TweenManager& TweenManager::stopAndResetToEnd() {
  const auto self = shared_from_this();
  stop()._timeline->resetAllElementsToEnd();
  return *this;
}

TweenManager& TweenManager::reverse() {
  _forwards = !_forwards;
  return *this;
}

TweenManager& TweenManager::rewind(bool applyEffectsForRelativeTweens) {
  const auto self = shared_from_this();
  _currentIteration = 0;
  rewindTime(applyEffectsForRelativeTweens);
  return *this;
}

void TweenManager::dispose() {
  const auto self = shared_from_this();
  stop();
  // The list is emptied before the first handle is disposed, so a nested or repeated `dispose`
  // finds nothing left to do.
  for (const ISubscription& callback : std::exchange(_callbacks, {})) callback.dispose();
}

Option<std::string> TweenManager::update(float deltaTime, bool doLog) {
  const auto self = shared_from_this();
  Option<std::string> failed;
  // With a timescale of 2, a frame of 0.1 seconds moves the timeline by 0.2.
  guarded([&] { step(_timescale * deltaTime); },
          [&](const std::exception& failure) {
            if (doLog) Log::error(format("{0}, context={1}", failure.what(), _context));
            failed = Option<std::string>(std::string(failure.what()));
          });
  return failed;
}

bool TweenManager::shouldKeepRunning() const {
  return _lifetime.keepRunning() && (!_maybeParentComponent || _maybeParentComponent->exists());
}

void TweenManager::setPlaying(bool playing) {
  // The field changes before the watchers hear of it, so one that reads `isPlaying` gets the new
  // value.
  _isPlaying = playing;
  if (_isPlayingRx) _isPlayingRx->set(playing);
}

void TweenManager::step(float seconds) {
  // One pass for each iteration that the step touches. With a duration of 1, at 0.9, a step of 0.3
  // reaches the edge with 0.2 to spare, and the next pass spends that 0.2. A step of zero does
  // nothing, not even send the start event.
  while (seconds != 0) {
    const float delta = _forwards ? seconds : -seconds;
    // Later iterations begin at an edge too, but with a count above 0; a run resumed halfway has
    // count 0 but is at no edge.
    if (_currentIteration == 0 && _onStart && isAtEdge(!_forwards)) _onStart->push({_forwards});

    const float before = _timeline->timePassed();
    _timeline->update(delta);
    if (!isAtEdge(_forwards)) return;

    if (!_looping.shouldLoop(_currentIteration) || _timeline->duration() <= shortestLoop) {
      finishRun();
      return;
    }
    // Uses the time before the move, because the timeline itself stops at its edge and no longer
    // shows the overshoot. Backwards from 0.1 by 0.3 gives -0.2, so 0.2 is left.
    seconds = std::abs(before + delta - (_forwards ? _timeline->duration() : 0));
    beginNextIteration();
  }
}

bool TweenManager::isAtEdge(bool farEdge) const { return farEdge ? _timeline->isAtDuration() : _timeline->isAtZero(); }

void TweenManager::rewindTime(bool applyEffectsForRelativeTweens) {
  _timeline->setTimePassed(_forwards ? 0 : _timeline->duration(), applyEffectsForRelativeTweens);
}

void TweenManager::beginNextIteration() {
  ++_currentIteration;
  switch (_looping.mode()) {
    case Loop::Mode::Normal:
      rewindTime(false);
      return;
    case Loop::Mode::YoYo:
      // The time stays at the edge that was reached; only the sign of the next move changes.
      reverse();
      return;
  }
  // Reached when the stored number is neither mode, as both cases above return.
  throw std::invalid_argument(format("Unknown loop mode {0}", static_cast<int>(_looping.mode())));
}

void TweenManager::finishRun() {
  // `_isPlaying` can't tell whether a handler played again, since it is true before and after; the
  // count can. Stopping regardless would end the new run at once.
  const std::uint32_t timesResumed = _timesResumed;
  // The direction is that of the last iteration: two `YoYo` iterations that began forwards end
  // with false.
  if (_onEnd) _onEnd->push({_forwards});
  const bool wasPlayedAgain = _timesResumed != timesResumed;
  if (!wasPlayedAgain) stop();
}

}  // namespace brisk
