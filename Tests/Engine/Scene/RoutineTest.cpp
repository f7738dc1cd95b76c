/*
 * Checks when a routine runs, waits and ends. The tests start repeat() on a Runner, which counts a
 * tick before each wait, and advance the game by frames or seconds to see how many ticks were due.
 */
#include "Engine/Core/Clock.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

struct Runner : Component {
  void onFrame() override {
    // Emptied before the call, so the function runs in one frame only.
    if (duringFrame) std::exchange(duringFrame, {})();
  }
  std::function<void()> duringFrame;
};

class RoutineTest : public EngineTest {
 protected:
  Handle<Runner> runner = SceneObject::create("Runner")->addComponent<Runner>();
  int ticks = 0;
};

// Takes its parameters by value, since the coroutine goes on using them after the caller's
// temporaries are gone.
Routine repeat(Wait wait, std::function<void()> tick) {
  while (true) {
    tick();
    co_await wait;
  }
}

TEST_F(RoutineTest, RunsAtOnceAndNeverResumesInTheFrameItBeganToWait) {
  runner->duringFrame = [this] { runner->startRoutine(repeat(Wait::seconds(0), [this] { ++ticks; })); };
  runFrames();
  EXPECT_EQ(ticks, 1);
  runFrames();
  EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, WaitsInScaledGameTime) {
  runner->startRoutine(repeat(Wait::seconds(1), [this] { ++ticks; }));
  Clock::setTimeScale(0.5f);
  // At half speed 1.9 seconds are 0.95 of game time, short of the wait, and 0.2 more make 1.05.
  runSeconds(1.9f);
  EXPECT_EQ(ticks, 1);
  runSeconds(0.2f);
  EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, EndsWhenStoppedFromInsideOrThrowingOrWithItsComponent) {
  RoutineHandle handle;
  // Destroying the runner has to come last, because the other endings still need it.
  const std::vector<std::function<void()>> endings{[&] { handle.stop(); }, [] { throw std::runtime_error("broken"); },
                                                   [this] { runner->destroyImmediately(); }};
  for (const auto& ending : endings) {
    ticks = 0;
    handle = runner->startRoutine(repeat(Wait::nextFrame(), [&] {
      if (++ticks == 3) ending();
    }));
    EXPECT_TRUE(handle.isRunning());
    runFrames(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.isRunning());
  }
  EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace brisk
