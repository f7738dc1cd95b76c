/*
 * Pins down when components get their callbacks: on activation, during a frame, on destruction, on
 * a reload and when the game quits. Probes write each callback into the journal, a test drives the
 * engine with runFrames() or FrameLoop::step(), and take() returns and empties the journal, so
 * that each check sees what has happened since the last one. Hooks hung on a probe destroy, spawn
 * or throw in the middle of a callback, where the order matters most.
 */
#include <algorithm>

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Engine/Scene/Probe.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> journal;
};

// Journal has to stay the first base. Bases are destroyed in reverse order, so the vector outlives
// EngineTest, and probes that still exist while that is torn down can write to it.
class LifecycleTest : protected Journal, public EngineTest {
 protected:
  template <class T = Probe>
  Handle<T> probe(const std::string& name, Handle<SceneObject> parent = {}) {
    return SceneObject::create(name, parent)->addComponent<T>(journal);
  }
  std::vector<std::string> take() { return std::exchange(journal, {}); }
};

// Takes its step, frame and late callbacks ahead of an ordinary probe, even when it was added
// later. The start keeps the order of creation.
struct EarlyProbe : Probe {
  using Probe::Probe;
  static constexpr FrameOrder frameOrder = FrameOrder::First;
};

TEST_F(LifecycleTest, ActivationCreatesEveryoneBeforeEnablingAnyone) {
  const auto root = SceneObject::create("Root");
  root->setActive(false);
  const auto a = probe("A", root);
  // A component that is switched off is still created along with the rest, but not enabled.
  probe("B", a->sceneObject())->setEnabled(false);
  EXPECT_THAT(take(), IsEmpty());

  root->setActive(true);
  EXPECT_THAT(take(), ElementsAre("A.created", "B.created", "A.enabled"));
  root->setActive(false);
  root->setActive(true);
  EXPECT_THAT(take(), ElementsAre("A.disabled", "A.enabled"));
  // Moving from one active parent to another changes nothing about being active, so there is no
  // callback.
  a->sceneObject()->setParent(SceneObject::create("Other"));
  EXPECT_THAT(take(), IsEmpty());
}

// New is created and enabled in the middle of the frame phase. It gets no frame or late callback
// in that frame, but is started before the draw, so it is never drawn unstarted.
TEST_F(LifecycleTest, AFrameRunsInOrderAndStartsNewcomersBeforeTheDraw) {
  const auto a = probe("A");
  probe<EarlyProbe>("Early");
  a->on["frame"] = [this] { probe("New"); };
  take();

  FrameLoop::step(0.021f, [this] { journal.emplace_back("draw"); });
  EXPECT_THAT(take(), ElementsAre("A.started", "Early.started", "Early.step", "A.step", "Early.frame", "A.frame",
                                  "New.created", "New.enabled", "Early.late", "A.late", "New.started", "draw"));
}

TEST_F(LifecycleTest, SwitchingOffAndOnDoesNotDoubleTheFrameCallback) {
  const auto a = probe("A");
  a->on["frame"] = [a] {
    a->setEnabled(false);
    a->setEnabled(true);
  };
  runFrames(3);
  EXPECT_THAT(take(), Contains("A.frame").Times(3));
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  probe("A")->on["frame"] = [] { Handle<SceneObject>()->setActive(true); };
  probe("B")->on["frame"] = [] { throw 7; };  // what is no std::exception ends no frame either
  probe("C");
  runFrames(2);
  // Two errors in each of two frames: a callback that has thrown is called again in the next
  // frame.
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("empty handle"), HasSubstr("unknown exception"),
                                        HasSubstr("empty handle"), HasSubstr("unknown exception")));
  EXPECT_THAT(take(), Contains("C.frame").Times(2));
}

TEST_F(LifecycleTest, DestructionWaitsForTheFrameAndKillsHandlesForGood) {
  const auto a = probe("A");
  const auto child = probe("Child", a->sceneObject());
  a->sceneObject()->destroy();
  EXPECT_TRUE(child);
  runFrames();
  EXPECT_FALSE(child);

  // New objects may take over the place of the dead one. The old handle must not come to life
  // again by pointing at one of them.
  for (int i = 0; i < 8; ++i) probe("Tenant");
  EXPECT_FALSE(a);
  EXPECT_THROW(a->setEnabled(true), std::logic_error);
}

TEST_F(LifecycleTest, AnythingMayDestroyItselfOrItsParentFromAnyCallback) {
  for (const std::string callback : {"started", "step", "frame", "late", "disabled", "destroyed"}) {
    const auto parent = SceneObject::create("Parent");
    const auto self = probe("Self", parent);
    probe("Sibling", parent);
    self->on[callback] = [parent] { parent->destroyImmediately(); };
    runFrames(2);
    // Nothing disables or destroys Self in the frames above when the hook hangs on "disabled" or
    // "destroyed", so those two are set off here. The hook then destroys the parent while its
    // child is already ending.
    if (self) self->sceneObject()->destroyImmediately();
    runFrames();

    EXPECT_THAT(Scene::roots(), IsEmpty()) << callback;
    EXPECT_THAT(journal, Contains("Self.destroyed").Times(1)) << callback;
    EXPECT_THAT(take(), Contains("Sibling.destroyed").Times(1)) << callback;
  }
}

// The hook ends Other first and then creates a child under it. Without an end of its own that
// child would be left with no living parent.
TEST_F(LifecycleTest, WhatIsPutUnderAnObjectThatHasJustEndedIsEndedToo) {
  const auto other = SceneObject::create("Other");
  const auto a = probe("A");
  a->on["destroyed"] = [this, other] {
    other->destroyImmediately();
    probe("Late", other);
  };
  a->sceneObject()->destroyImmediately();
  EXPECT_THAT(take(), Contains("Late.destroyed").Times(1));
  EXPECT_THAT(Scene::allObjects(), IsEmpty());
}

TEST_F(LifecycleTest, AReloadEndsEverythingWhileItAllStillExists) {
  const auto keeper = probe("Keeper");
  keeper->sceneObject()->keepAcrossLoads();
  int sawTheOther = 0;
  Scene::load([&] {
    const auto a = probe("A");
    const auto b = probe("B");
    a->on["destroyed"] = [&, b] { sawTheOther += b.exists(); };
    b->on["destroyed"] = [&, a] {
      sawTheOther += a.exists();
      probe("Latecomer");
    };
  });

  Scene::requestReload();
  // Both requests fall into the same frame and make one reload, so the load count is 2 together
  // with the first load.
  Scene::requestReload();
  runFrames(2);
  EXPECT_EQ(Scene::loadCount(), 2);
  // Each of the two callbacks adds 1 if the other probe still exists, so 2 means that no object
  // was removed before all had been told.
  EXPECT_EQ(sawTheOther, 2);
  EXPECT_THAT(take(), Contains("Latecomer.destroyed").Times(1));
  EXPECT_TRUE(keeper);

  // The reloaded scene has hooks that refer to variables of this test, so it has to end here,
  // while they still exist.
  restartGame();
  EXPECT_THAT(journal, testing::IsSupersetOf({"A.quit", "Keeper.quit", "Keeper.destroyed"}));
  EXPECT_THAT(Scene::roots(), IsEmpty());
}

TEST_F(LifecycleTest, AReloadBuildsTheNextSceneInAStepThatPlaysNoFrame) {
  // The hook's lambda captures nothing, so it can reach the counter only because that is static.
  static int inputsRead;
  inputsRead = 0;
  const FrameHook countInputs{FramePhase::Input, "CountInputs", [] { ++inputsRead; }};
  Scene::load([this] { probe("Scene"); });
  runFrames();
  const auto old = Scene::find("Scene");
  take();
  const auto draw = [this] { journal.emplace_back("draw"); };

  Scene::requestReload();
  // The step in which the reload is requested still plays a whole frame and ends the scene after
  // the draw. The next step only builds and returns false, leaving clock, input and draw alone,
  // and the third starts the new scene.
  EXPECT_TRUE(FrameLoop::step(frameSeconds, draw));
  EXPECT_THAT(take(),
              ElementsAre("Scene.step", "Scene.frame", "Scene.late", "draw", "Scene.disabled", "Scene.destroyed"));
  EXPECT_FALSE(old);
  EXPECT_THAT(Scene::roots(), IsEmpty());

  const int frame = Clock::frameCount();
  const float time = Clock::time();
  const int inputsBefore = inputsRead;
  EXPECT_FALSE(FrameLoop::step(frameSeconds, draw));
  EXPECT_THAT(take(), ElementsAre("Scene.created", "Scene.enabled"));
  EXPECT_EQ(Scene::loadCount(), 2);
  EXPECT_EQ(Clock::frameCount(), frame);
  EXPECT_EQ(Clock::time(), time);
  EXPECT_EQ(inputsRead, inputsBefore);

  EXPECT_TRUE(FrameLoop::step(frameSeconds, draw));
  EXPECT_THAT(take(), ElementsAre("Scene.started", "Scene.step", "Scene.frame", "Scene.late", "draw"));
  EXPECT_EQ(inputsRead, inputsBefore + 1);
}

TEST_F(LifecycleTest, AReloadKillsTheOldHandlesAtOnceAndFreesTheirMemoryOverTheNextFrames) {
  // Static, since the last scenes are freed only when the game quits, after this test's own variables are gone.
  static int freed;
  freed = 0;
  struct Counted : Component {
    ~Counted() override { ++freed; }
  };
  constexpr int many = 5000;
  std::vector<Handle<Counted>> old;
  Scene::load([&] {
    // Fills only the first scene. The reload runs this again and builds an empty one, so the count
    // below concerns the first 5000 alone.
    if (old.empty()) {
      for (int i = 0; i < many; ++i) old.push_back(SceneObject::create("Old")->addComponent<Counted>());
    }
  });
  Scene::requestReload();
  runFrames();
  EXPECT_TRUE(std::none_of(old.begin(), old.end(), [](Handle<Counted> each) { return each.exists(); }));
  // All handles are dead by now, but not all destructors have run, as the memory is freed in
  // portions.
  EXPECT_LT(freed, many);
  runFrames(20);
  EXPECT_EQ(freed, many);

  // Reloads in every frame keep no more than one old scene.
  Scene::load([] {
    for (int i = 0; i < many; ++i) SceneObject::create("Again")->addComponent<Counted>();
  });
  for (int reload = 0; reload < 10; ++reload) {
    Scene::requestReload();
    runFrames();
  }
  // Ten scenes of 5000 have ended since the first 5000 were freed. If at most one of them still
  // waits, 5000 + 9 * 5000 = 50000 are gone.
  EXPECT_GE(freed, many * 10);
}

// A component that is switched off still hears of the change, but one on an inactive object does
// not. Repeating the current state calls nobody.
TEST_F(LifecycleTest, PauseAndFocusReachTheActiveObjectsOncePerChange) {
  probe("A");
  probe("Off")->setEnabled(false);
  probe("Hidden")->sceneObject()->setActive(false);
  take();

  for (const bool paused : {true, true, false}) Application::setPaused(paused);
  for (const bool focused : {false, true, true}) Application::setFocused(focused);
  EXPECT_THAT(take(), ElementsAre("A.paused", "Off.paused", "A.resumed", "Off.resumed", "A.unfocused", "Off.unfocused",
                                  "A.focused", "Off.focused"));
}

TEST_F(LifecycleTest, AThousandReloadsLeaveNothingBehind) {
  define("children: {A: {children: {B: {}, C: {active: false}}}}", "Small");
  Content::loadScene("Small");
  for (int i = 0; i < 1000; ++i) {
    probe("Spawned");
    Scene::requestReload();
    runFrames();
    // The root with A, B and the inactive C makes 4. A Spawned probe that survived a reload would
    // be a fifth.
    ASSERT_EQ(Scene::allObjects().size(), 4U);
  }
}

}  // namespace
}  // namespace brisk
