/*
 * Runs the frame loop by hand to test timers, queued work, futures and object-bound trackers.
 * Nothing scheduled here takes effect by itself: work queued or completed on other threads waits
 * until runFrames or runSeconds advances the loop on the main thread. The threaded tests therefore
 * join their workers before running a last frame and checking results.
 */
#include <thread>

#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Code/Lib/Reactive/ReactiveTest.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using ASyncTest = EngineTest;
using ASyncThreads = EngineTest;

TEST_F(ASyncTest, AFramePushesItsTimeAndThenDrainsTheQueueUpToAFailure) {
  std::string steps;
  ASync::runOnMainThread([&] {
    steps += "a";
    ASync::runOnMainThread([&] { steps += "c"; });
  });
  ASync::runOnMainThread({});
  // The failure ends the draining for this frame. The rest of the queue, b followed by the c that
  // a added at the end, runs in the next one, which gives |a|bc.
  ASync::runOnMainThread(fail);
  ASync::runOnMainThread([&] { steps += "b"; });
  ASync::instance().onUpdate().subscribe(ASync::instance().tracker(), [&](float delta) {
    EXPECT_FLOAT_EQ(delta, frameSeconds);
    steps += "|";
  });
  runFrames(2);
  EXPECT_EQ(steps, "|a|bc");
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(ASyncTest, TimersRunOnGameTimeUntilStopped) {
  int delayed = 0;
  int ticks = 0;
  int frames = 0;
  int steps = 0;
  ASync::delayedAction(1, [&] { ++delayed; });
  // Disposed of before it is due, so the failing action must not run.
  ASync::delayedAction(1, fail).dispose();
  // Returning false ends the repetition, so the count stops at three however long the time runs
  // on.
  ASync::everyXSeconds(1, 1, [&] { return ++ticks < 3; });
  ASync::everyFrame([&] { return ++frames < 5; });
  ASync::instance().onFixedStep().subscribe(ASync::instance().tracker(), [&] { ++steps; });
  EXPECT_EQ(frames, 0);
  runSeconds(0.9f);
  EXPECT_THAT((std::vector{delayed, ticks, frames}), ElementsAre(0, 0, 5));
  // 45 steps in 0.9 seconds correspond to a fixed step of 0.02 seconds.
  EXPECT_NEAR(steps, 45, 1);
  runSeconds(1.3f);
  EXPECT_THAT((std::vector{delayed, ticks}), ElementsAre(1, 1));
  runSeconds(5);
  EXPECT_THAT((std::vector{delayed, ticks}), ElementsAre(1, 3));
}

TEST_F(ASyncTest, TheTickStreamKeepsItsRhythmThroughAShortGapAndRestartsAfterALongOne) {
  const auto stream = ASync::everyXSeconds(1);
  const DisposableTracker tracker;
  int ticks = 0;
  const auto ticksWithin = [&](float seconds) {
    ticks = 0;
    stream.subscribe(tracker, [&] { ++ticks; });
    runSeconds(seconds);
    tracker.dispose();
    return ticks;
  };
  EXPECT_EQ(ticksWithin(2.5f), 2);
  // The first call ended half a second after its last tick. Another 0.7 seconds completes that
  // interval, so one tick arrives.
  EXPECT_EQ(ticksWithin(0.7f), 1);
  runSeconds(1.5f);
  // The tick due during the unwatched 1.5 seconds was missed, so the interval starts over on
  // subscribing: 0.7 seconds is too short, and the 0.5 of the next call completes it.
  EXPECT_EQ(ticksWithin(0.7f), 0);
  EXPECT_EQ(ticksWithin(0.5f), 1);
}

TEST_F(ASyncTest, DestroyingItEndsItsTrackerAndRoutines) {
  bool hasEnded = false;
  ASync::instance().tracker().track([&] { hasEnded = true; });
  // The routine ends with the object, so this failure must not show up although its time passes
  // below.
  ASync::delayedAction(0.1f, fail);
  ASync::instance().sceneObject()->destroyImmediately();
  EXPECT_TRUE(hasEnded);
  // Asking for the instance after its destruction yields a usable one again.
  EXPECT_EQ(ASync::instance().name(), "ASync");
  runSeconds(0.2f);
}

TEST_F(ASyncTest, DebugShapesAreRecordedOnlyInDevelopmentAndExpire) {
  struct Canvas final : DebugCanvas {
    void drawLine(Vector3, Vector3, Color) override { drawn += "/"; }
    void drawCube(Vector3, Vector3, Color) override { drawn += "#"; }
    void drawWireSphere(Vector3, float, Color) override { drawn += "o"; }
    std::string drawn;
  };
  const auto draw = [] {
    Canvas canvas;
    ASync::instance().drawDebugShapes(canvas);
    return canvas.drawn;
  };
  // Outside development nothing is recorded, so this line is missing from the drawing.
  ASync::debugLine({}, Vector3::up(), {});
  Runtime::setDevelopment(true);
  ASync::debugWireSphere({}, 1, {}, 5);
  ASync::debugArrow({}, Vector3::right(), {});
  ASync::debugCube({}, Vector3::one(), {});
  Runtime::setDevelopment(false);
  // The arrow accounts for three lines. Shapes already recorded are still drawn after development
  // is switched off.
  EXPECT_EQ(draw(), "#///o");
  runFrames();
  // One frame removes the shapes that were given no duration, while the sphere with 5 stays.
  EXPECT_EQ(draw(), "o");
}

TEST_F(ASyncTest, ASceneObjectsTrackerEndsWithItActiveOrNot) {
  for (const bool isActive : {true, false}) {
    const auto object = SceneObject::create("Owner");
    object->setActive(isActive);
    bool hasEnded = false;
    asDisposableTracker(object).track([&] { hasEnded = true; });
    EXPECT_TRUE(asDisposableTracker(object) == asDisposableTracker(object));
    // An inactive owner gets an extra child object for its tracker, an active one does not.
    EXPECT_EQ(object->childCount(), isActive ? 0 : 1);
    object->destroyImmediately();
    EXPECT_TRUE(hasEnded);
  }
}

TEST_F(ASyncThreads, WorkFromOtherThreadsRunsOnTheMainOneInOrder) {
  constexpr int workerCount = 4;
  constexpr int actionCount = 500;
  std::vector<int> done(workerCount);
  std::vector<std::thread> workers;
  for (int worker = 0; worker < workerCount; ++worker) {
    workers.emplace_back([&, worker] {
      // The counters need no lock because the actions run on the main thread. Each action checks
      // that its worker's earlier ones have run before it.
      for (int i = 0; i < actionCount; ++i) ASync::runOnMainThread([&, worker, i] { EXPECT_EQ(done[worker]++, i); });
    });
  }
  // These frames drain the queue while workers may still be adding to it; the frame after the
  // joins picks up whatever is left.
  runFrames(20);
  for (std::thread& worker : workers) worker.join();
  runFrames();
  EXPECT_THAT(done, testing::Each(actionCount));
}

TEST_F(ASyncThreads, AFutureCompletedElsewhereCallsBackInTheNextFrame) {
  const Promise<std::string> promise;
  std::string heard;
  promise.future().subscribe([&](const std::string& value) { heard += "1" + value; });
  promise.future().subscribe([&](const std::string& value) { heard += "2" + value; });
  std::thread([&, promise] {
    promise.tryComplete("x");
    // Subscribing on the other thread after completion is deferred as well, and the callbacks
    // later run in the order of subscription.
    promise.future().subscribe([&](const std::string& value) { heard += "3" + value; });
  }).join();
  EXPECT_TRUE(promise.future().isCompleted());
  EXPECT_EQ(heard, "");
  runFrames();
  EXPECT_EQ(heard, "1x2x3x");
}

TEST_F(ASyncThreads, CompletingRacesWithSubscribingAndDropping) {
  constexpr int rounds = 200;
  const RxRef<int> calls;
  for (int round = 0; round < rounds; ++round) {
    const Promise<int> promise;
    Promise<int> abandoned;
    abandoned.future().subscribe([calls] { fail(); });
    std::thread first([promise] { promise.tryComplete(1); });
    // The exchange hands the promise that is never completed to this thread, so it is dropped
    // there. Its callback would fail if it ran.
    std::thread second([promise, last = std::exchange(abandoned, {})] { promise.tryComplete(2); });
    promise.future().subscribe([] {}).dispose();
    // Whichever thread completes first, the mapper must run once per round, so the total equals
    // the number of rounds.
    promise.future().map([calls] { calls.set(calls.value() + 1); });
    first.join();
    second.join();
  }
  runFrames();
  EXPECT_EQ(calls.value(), rounds);
}

TEST_F(ASyncThreads, ATaskBecomesAFutureThatCompletesOnTheMainThread) {
  struct Task {
    // The callback gets false on another thread, and the join lets it finish before toFuture
    // returns. The future still completes only with the next frame, despite the reported lack of
    // success.
    void continueWith(std::function<void(bool succeeded)> next) { std::thread(std::move(next), false).join(); }
  };
  const Future<Nothing> future = Exts::toFuture(Task());
  EXPECT_FALSE(future.isCompleted());
  runFrames();
  EXPECT_TRUE(future.isCompleted());
}

}  // namespace
}  // namespace brisk
