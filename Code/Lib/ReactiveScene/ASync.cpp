/*
 * Runs coroutines, timers and actions queued by other threads on one component that is created on
 * demand. The timers here are coroutines started through `runRoutine`, and the handle it returns
 * stops them. Each frame ages the debug shapes, then emits the delta time, then drains the queue,
 * so a queued action sees what the event's handlers did.
 */
#include "Code/Lib/ReactiveScene/ASync.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

Handle<ASync> current;

/// Other threads cannot create the component that drains what they enqueue.
void createIfNeeded() {
  // Once the component exists, its own `onFrame` drains the queue.
  if (!current && MainThread::hasQueued()) ASync::instance();
}

const LoadTimeReset loadTimeReset{"ASync", &ASync::reset};
const FrameHook frameHook{FramePhase::Input, "ASync", &createIfNeeded};

Routine runAfter(float delay, rx::Action action) {
  co_await Wait::seconds(delay);
  action();
}

// The interval is waited out before the first call too: a lead-in of 1 and an interval of 2 call
// the action at about 3, 5 and 7 seconds.
Routine repeat(Option<Wait> leadIn, Wait interval, rx::Fn<bool()> action) {
  if (leadIn) co_await *leadIn;
  do {
    co_await interval;
  } while (action());
}

class EveryXSecondsObservable final : public rx::Stream {
 public:
  explicit EveryXSecondsObservable(float delay) : Stream(rx::eventType<Nothing>), _delay(delay) {}

  void subscribe(const ITracker& tracker, rx::Handler onEvent, ISubscription& subscription) override {
    // Only the timer holds a sink, so there is one exactly while it runs.
    if (!hasSink()) ASync::everyXSeconds(0, _delay, [sink = rx::Sink(*this)] { return tick(sink); });
    Stream::subscribe(tracker, std::move(onEvent), subscription);
  }

 private:
  static bool tick(const rx::Sink& sink) {
    // A false answer ends the routine and frees its sink, so the next subscriber starts a new
    // timer. One who comes before that tick joins the old rhythm: with a delay of 5, subscribing
    // at 8 brings a tick at 10.
    const bool isHeard = sink.stream() && sink.stream()->subscriberCount() != 0;
    if (isHeard) sink(&nothing);
    return isHeard;
  }

  float _delay;
};

}  // namespace

ASync& ASync::instance() {
  if (!current) {
    const auto object = SceneObject::create("ASync");
    object->keepAcrossLoads();
    current = object->addComponent<ASync>();
    MainThread::claim();
  }
  return *current;
}

// Actions still queued are dropped without being run, and the next use makes a new component.
void ASync::reset() {
  current = {};
  MainThread::discardQueued();
}

IDisposable ASync::runRoutine(Routine routine) {
  return ActionOnDispose([running = instance().startRoutine(std::move(routine))] { running.stop(); });
}

IDisposable ASync::delayedAction(float delay, rx::Action action) {
  return runRoutine(runAfter(delay, std::move(action)));
}

IDisposable ASync::everyXSeconds(float firstDelay, float delay, rx::Fn<bool()> action) {
  return runRoutine(repeat(Some::a(Wait::seconds(firstDelay)), Wait::seconds(delay), std::move(action)));
}

IRxObservable<Nothing> ASync::everyXSeconds(float delay) {
  return IRxObservable<Nothing>(rx::makeRc<EveryXSecondsObservable>(delay));
}

IDisposable ASync::everyFrame(rx::Fn<bool()> action) {
  return runRoutine(repeat(None, Wait::nextFrame(), std::move(action)));
}

void ASync::debugLine(Vector3 from, Vector3 to, Color color, float duration) {
  record({DebugShapes::Kind::Line, from, to, color, duration});
}

void ASync::debugArrow(Vector3 from, Vector3 to, Color color, float duration) {
  record({DebugShapes::Kind::Arrow, from, to, color, duration});
}

void ASync::debugCube(Vector3 centre, Vector3 size, Color color, float duration) {
  record({DebugShapes::Kind::Cube, centre, size, color, duration});
}

void ASync::debugWireSphere(Vector3 centre, float radius, Color color, float duration) {
  // The radius travels in the x of the second vector.
  record({DebugShapes::Kind::WireSphere, centre, {radius, 0, 0}, color, duration});
}

void ASync::record(const DebugShapes::Shape& shape) {
  // The check comes first, so outside development a debug call does not create the component.
  if (Runtime::isDevelopment()) instance()._debugShapes.add(shape);
}

void ASync::onFrame() {
  // Ageing comes before the event, so a shape recorded by its handlers is first aged in the next
  // frame.
  _debugShapes.age(Clock::unscaledDeltaTime());
  _onUpdate.push(Clock::deltaTime());
  MainThread::drain();
}

void ASync::onPhysicsStep() { _onFixedStep.push(Clock::fixedDeltaTime); }

void ASync::onDestroyed() {
  _tracker.dispose();
  current = {};
}

}  // namespace brisk
