/*
 * Plays managers through a runner that advances them once per frame, and checks loops, events,
 * futures, and managers that are stopped, started, failing or orphaned on the way. One helper
 * makes a linear ramp from 0 to 1, and the time its timeline has passed is the usual measure. The
 * loop test steps its managers by hand with update instead of running frames.
 */
#include "Code/Lib/Vornet/TweenManagerExts.h"
#include "Code/Lib/Vornet/TweenManagerRunner.h"
#include "Code/Lib/Vornet/Tweeners.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenManagerTest : public EngineTest {
 protected:
  static TweenManagerPtr ramp(
      float seconds, ManagedOptions options = {}, std::function<void(float)> set = [](float) {}) {
    return managed(Tweeners::tweenFloat(0, 1, Eases::linear, seconds, std::move(set)),
                   TweenManagerLifetime::unbounded(), options);
  }

  /// Runs `action` inside the next frame's run, before the managers that are played after this call.
  static void duringNextRun(std::function<void()> action) {
    // A ramp of zero seconds ends on its first update, which makes its end callback a hook into
    // the run. Playing keeps the manager alive though no one here holds it.
    ramp(0)->addOnEndCallback([action = std::move(action)](auto) { action(); }).play();
  }
};

TEST_F(TweenManagerTest, LoopsAndReportsItsStartAndEnd) {
  // A step of 0 does not even start. Three steps of 0.4 overshoot to 1.2 and are held at 1. Three
  // loops stepped by 2.5 stand at 0.5 in the last one. A yo-yo turns at 1, so 1.5 is 0.5 on the
  // way back, and 0.6 more ends it backwards. A zero duration ends even a forever loop.
  const struct {
    TweenLoop looping;
    float duration;
    std::vector<float> steps;
    float time;
    std::string events;
  } cases[] = {
      {TweenLoop::single(), 1, {0}, 0, ""},
      {TweenLoop::single(), 1, {0.4f, 0.4f, 0.4f}, 1, "start> end>"},
      {TweenLoop::withTimes(3), 1, {2.5f}, 0.5f, "start>"},
      {TweenLoop::singleYoYo(), 1, {1.5f, 0.6f}, 0, "start> end<"},
      {TweenLoop::forever(), 0, {0.1f}, 0, "start> end>"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.looping.toString());
    std::string events;
    const auto manager = ramp(each.duration, {.looping = each.looping});
    manager->addOnStartCallback([&](auto) { events += "start>"; })
        .addOnEndCallback([&](auto event) { events += event.playingForwards ? " end>" : " end<"; })
        .play();
    for (const float step : each.steps) manager->update(step);
    EXPECT_EQ(events, each.events);
    EXPECT_EQ(manager->timeline().timePassed(), each.time);
    EXPECT_EQ(manager->isPlaying(), events.find("end") == std::string::npos);
  }
}

TEST_F(TweenManagerTest, ADroppedFutureStillCompletesAndMayPlayBack) {
  bool closed = false;
  std::weak_ptr<TweenManager> weak;
  {
    const auto manager = ramp(0.1f);
    weak = manager;
    // A strong pointer in the handler could keep the manager alive by itself, and then the check
    // for expiry would say nothing about the runner letting go.
    manager->playToEnd().subscribe([&] { weak.lock()->playToEnd(false).subscribe([&] { closed = true; }); });
  }
  runSeconds(0.15f);
  EXPECT_FALSE(closed);
  runSeconds(0.15f);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(weak.expired());
}

TEST_F(TweenManagerTest, AnEndHandlerMayReplayAndWaitForTheNextEnd) {
  const auto manager = ramp(0.1f);
  Future<Nothing> second;
  // The future asked for in the handler belongs to the replay: the end being reported at that
  // moment must not complete it.
  manager->playToEnd().subscribe([&] { second = manager->playToEnd(); });
  runSeconds(0.15f);
  EXPECT_TRUE(manager->isPlaying());
  EXPECT_FALSE(second.isCompleted());
  runSeconds(0.15f);
  EXPECT_TRUE(second.isCompleted());
  EXPECT_FALSE(manager->isPlaying());
}

TEST_F(TweenManagerTest, ChangesInTheMiddleOfARunHold) {
  const auto hidden = ramp(1);
  const auto playedThenStopped = ramp(1);
  const auto restarted = ramp(1);
  const auto newcomer = ramp(1);
  // Played before the hook, so it has already advanced when it is stopped and replayed; play
  // rewinds it, leaving one frame's time after two frames. The newcomer has the same, since it
  // first advances in the next run. The other two are stopped before their turn comes.
  restarted->play();
  duringNextRun([&] {
    hidden->stopAndResetToStart();
    playedThenStopped->play().stop();
    restarted->stop().play();
    newcomer->play();
  });
  hidden->play();
  playedThenStopped->play();

  runFrames(2);
  for (const auto& stopped : {hidden, playedThenStopped}) {
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_EQ(stopped->timeline().timePassed(), 0);
  }
  for (const auto& playing : {restarted, newcomer}) {
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_EQ(playing->timeline().timePassed(), frameSeconds);
  }
}

TEST_F(TweenManagerTest, AFailingManagerIsDroppedAndTheOthersGoOn) {
  const struct {
    const char* thrown;
    std::function<void()> fail;
  } cases[] = {
      {"a std::exception", [] { throw std::runtime_error("broken"); }},
      {"an int", [] { throw 7; }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.thrown);
    const auto failing = ramp(1, {}, [&](float value) {
      if (value > 0) each.fail();
    });
    const auto other = ramp(1);
    failing->play();
    other->play();
    runFrames(2);
    // One error after two frames: the runner dropped the manager at the first throw, and the other
    // manager still got both frames.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Tween stopped, because it threw an exception. Context: ")));
    EXPECT_FALSE(failing->isPlaying());
    EXPECT_EQ(other->timeline().timePassed(), 2 * frameSeconds);

    // A further run logs nothing for the dropped manager. Resuming applies the state at the time
    // it had reached, which throws again and is reported with a different message.
    TweenManagerRunner::instance()->onFrame();
    failing->resume();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Error trying to apply state at ")));
    EXPECT_FALSE(failing->isPlaying());
  }
}

TEST_F(TweenManagerTest, EndsSilentlyWithItsObjectOrTracker) {
  const auto object = SceneObject::create("Coin");
  const DisposableTracker tracker;
  const auto grow = Tweeners::tweenScaleMultiply(object, 2, Eases::linear, 1);
  const auto ofObject = managed(grow, object);
  const auto ofTracker = managed(grow, tracker);
  const IRxVal<bool> playing = ofObject->isPlayingRx();
  const Future<Nothing> end = ofObject->playToEnd();
  ofTracker->play();
  EXPECT_TRUE(playing.value());

  object->destroyImmediately();
  tracker.dispose();
  runSeconds(2);
  EXPECT_FALSE(playing.value());
  // Destroying the object ends the manager without completing the future, so nothing that waits on
  // it runs.
  EXPECT_FALSE(end.isCompleted());
  EXPECT_EQ(ofTracker->timeline().timePassed(), 0);
}

TEST_F(TweenManagerTest, OnlyUnscaledClocksRunWhileGameTimeStandsStill) {
  // Stopping a manager that never played must not bring a runner into being.
  ramp(1)->stop();
  EXPECT_FALSE(TweenManagerRunner::hasActiveInstance());
  for (const TweenTime time : enumValues<TweenTime>()) {
    const auto manager = ramp(1, {.time = time});
    manager->play();
    Clock::setTimeScale(0);
    runFrames(3);
    const bool isUnscaled = time == TweenTime::OnUpdateUnscaled || time == TweenTime::OnLateUpdateUnscaled;
    EXPECT_EQ(manager->timeline().timePassed() > 0, isUnscaled) << enumName(time);
    // With the scale back at 1, the managers that stood still must move again: the pause held them
    // and did not stop them.
    Clock::setTimeScale(1);
    runFrames(3);
    EXPECT_GT(manager->timeline().timePassed(), 0) << enumName(time);
  }
}

}  // namespace
}  // namespace brisk
