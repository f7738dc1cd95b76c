/*
 * Loads timelines written as content text, plays or samples them, and compares the scene with
 * values worked out by hand. Most tests go through animate(), which spawns a new object and leaves
 * it in root, where the checks then read it. Tests of values put the timeline at one moment
 * without running frames, while those of autoplay, callbacks and lost targets let time pass. An
 * entry that gives no duration lasts 1 second, so 0.5 is its halfway point.
 */
#include "Code/Lib/Vornet/Serialization/SerializedTweenerV2.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/UI/UiGroup.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Action = VornetManagerV2::Action;

class VornetManagerV2Test : public EngineTest {
 protected:
  // The entries land inside the brackets of _timeline, while rest starts a new line and so adds
  // fields beside VornetManagerV2, such as another component or children. A further call points
  // root at the new object, so read results before calling again.
  Handle<VornetManagerV2> animate(const std::string& entries, const std::string& rest = {}) {
    root = spawn("VornetManagerV2: {_timeline: [" + entries + "]}\n" + rest);
    return root->component<VornetManagerV2>();
  }

  // Empty until animate() or spawn() has run, so checks on it must come after one of them.
  Handle<SceneObject> root;
};

// The second round is the real check: the first leaves alpha at 0.8, so finding 0 again shows that
// enabling rewinds the timeline.
TEST_F(VornetManagerV2Test, AutoPlayRestartsFromTheStartStateAtEachEnabling) {
  root = spawn(R"(
VornetManagerV2:
  _autoPlayMode: OnEnabled
  _looping: foreverYoYo
  _timeline:
    - GroupAlpha: [0, 1, 0.5]
    - {_startsAt: 0.25, _target: Panel, LocalScale: [0.5, 2, 0.25, QuadOut]}
UiGroup: {}
children: {Panel: {}}
)");
  for (int showing = 0; showing < 2; ++showing) {
    root->setActive(true);
    // Read before a frame has run, so the start state must be applied by the enabling itself.
    // Panel's scale starts only at 0.25 s, yet it too must already show its 0.5.
    EXPECT_EQ(root->component<UiGroup>()->alpha(), 0);
    EXPECT_EQ(root->child(0)->localScale(), Vector3::one() * 0.5f);
    // These frames make 0.6 s: the 0.5 s timeline reaches alpha 1, then yoyos back for 0.1 s,
    // which takes off 0.2 and leaves 0.8.
    runFrames(36);
    root->setActive(false);
    // Frames that pass while the object is inactive must not move the alpha on.
    runFrames(5);
    EXPECT_NEAR(root->component<UiGroup>()->alpha(), 0.8f, 1e-4);
  }
}

TEST_F(VornetManagerV2Test, EachNumberKindWritesItsOwnProperty) {
  const auto tween = animate(
      "LocalScaleY: [0, 4], LocalPositionZ: [0, 6], LocalRotation2D: [0, 800], "
      "RectSizeX: [0, 20], AnchoredPositionY: [0, 8], RectAnchorsX: [0, [0.5, 1]]",
      "UiRect: {_size: [50, 60]}");
  tween->timeline()->applyStateAt(0.5f);
  const auto rect = root->component<UiRect>();
  EXPECT_EQ(root->localScale(), Vector3(1, 2, 1));
  EXPECT_EQ(root->localPosition().z, 3);
  EXPECT_EQ(root->localEulerAngles(), Vector3(0, 0, 400));
  EXPECT_EQ(rect->sizeDelta(), Vector2(10, 60));
  EXPECT_EQ(rect->anchoredPosition().y, 4);
  EXPECT_EQ(rect->anchorMin(), Vector2(0.25f, 0.5f));
  EXPECT_EQ(rect->anchorMax(), Vector2(0.5f, 0.5f));
}

// B's local 4 is 8 in the world because the root is scaled by 2, so the middle between A and B is
// 4. Halfway between the scales 1 and 3 is 2, but on z, where the root's scale is 0, the Coin
// keeps its 1.
TEST_F(VornetManagerV2Test, BetweenTargetsFollowsItsReferences) {
  const auto tween =
      animate("{PositionBetweenTargets: [A, B], _target: Coin}, {ScaleBetweenTargets: [A, B], _target: Coin}",
              "scale: [2, 2, 0]\nchildren: {A: {}, B: {scale: 3}, Coin: {}}");
  // Moved after loading, so the tween has to read its references when it is applied and not when
  // it is loaded.
  root->findChild("B")->setLocalPosition({4, 0, 0});
  tween->timeline()->applyStateAt(0.5f);
  EXPECT_EQ(root->findChild("Coin")->position(), Vector3(4, 0, 0));
  EXPECT_EQ(root->findChild("Coin")->localScale(), Vector3(2, 2, 1));
}

TEST_F(VornetManagerV2Test, EveryFormOfEaseLoads) {
  // The tween runs from 0 to 1 over 1 second, so x at 0.5 s is the ease's own value there. It may
  // leave the range 0 to 1: the punch gives -0.5 and the keyed curve 2.
  const std::pair<std::string, float> halfway[] = {{"QuadIn", 0.25f},
                                                   {"{Punch: [3, 0.5]}", -0.5f},
                                                   {"Shake", 0.5f * std::sin(5.f)},
                                                   {"[[0, 0], [0.5, 2], [1, 1]]", 2},
                                                   {"{_isComplex: true, _complex: AnimationCurve}", 0.5f}};
  for (const auto& [ease, expected] : halfway) {
    animate("LocalPositionX: [0, 1, 1, " + ease + "]")->timeline()->applyStateAt(0.5f);
    EXPECT_NEAR(root->localPosition().x, expected, 1e-5) << ease;
  }
}

// With a duration of 0 there is no in-between value to show, so the direction of the reset decides
// between 7 and 3.
TEST_F(VornetManagerV2Test, AnInstantTweenerShowsItsEndForwardsAndItsStartBackwards) {
  const auto tween = animate("{LocalPositionX: [3, 7, 0], _startsAt: 1}");
  tween->run(Action::ApplyMaxDurationState);
  EXPECT_EQ(root->localPosition().x, 7);
  tween->run(Action::StopAndResetToEnd);
  tween->run(Action::StopAndResetToStart);
  EXPECT_EQ(root->localPosition().x, 3);
}

// Inner moves x from 0 to 3 in 3 s, so x equals the seconds passed on its own clock.
TEST_F(VornetManagerV2Test, ANestedTimelineIsScaledAndMirrored) {
  // At 1 s of the outer timeline, a scale of 2 gives 2, and mirroring that gives 3 - 2 = 1.
  // Stretching 3 s to 6 halves the pace to 0.5. A custom duration of 0 makes Inner jump to its
  // end, 3, at its start time.
  const std::pair<std::string, float> atOneSecond[] = {{"_timeScale: 2", 2},
                                                       {"_timeScale: 2, _reversed: true", 1},
                                                       {"_customDuration: true, _duration: 6", 0.5f},
                                                       {"_customDuration: true, _duration: 0, _startsAt: 1", 3}};
  for (const auto& [fields, expected] : atOneSecond) {
    animate("{TweenManager: Inner, " + fields + "}",
            "children: {Inner: {VornetManagerV2: {_timeline: [LocalPositionX: [0, 3, 3]]}}}")
        ->timeline()
        ->setTimePassed(1, true);
    EXPECT_FLOAT_EQ(root->child(0)->localPosition().x, expected) << fields;
  }
}

// Entries marked Backward must stay silent on the way forwards, or Panel would be switched off
// again at once. The sound entry has an empty clip list and must not disturb the others.
TEST_F(VornetManagerV2Test, CallbacksActInTheirDirection) {
  const auto tween = animate(R"(LocalScale: [0, 1, 0.1], EnableSceneObjectCallback: [Panel, true],
    {EnableSceneObjectCallback: [Panel, false], _invokeOn: Backward}, ParticleSystemPlay: Sparks,
    {ParticleSystemStop: [Sparks], _invokeOn: Backward, _stopBehavior: StopEmittingAndClear},
    EnableBehaviourCallback: [Panel, false], PlaySingleSoundCallback: {_soundInfo: {_clips: []}},
    {TweenManagerCallback: [Other, StopAndResetToEnd], _startsAt: 0.1})",
                             R"(children:
  Panel: {active: false, VornetManagerV2: {}}
  Sparks: {ParticleSystem: {_playOnEnable: false, _looping: true}}
  Other: {VornetManagerV2: {_timeline: [LocalPositionX: [0, 3]]}})");
  const auto panel = root->child(0);
  const auto sparks = root->child(1)->component<ParticleSystem>();
  tween->run(Action::PlayForwards);
  runSeconds(0.2f);
  EXPECT_TRUE(panel->active());
  EXPECT_FALSE(panel->component<VornetManagerV2>()->enabled());
  EXPECT_TRUE(sparks->isPlaying());
  // Other is never played: the callback at 0.1 s puts it straight at its end, which is x = 3.
  EXPECT_EQ(root->child(2)->localPosition().x, 3);

  tween->run(Action::StopAndResetToStart);
  EXPECT_FALSE(panel->active());
  EXPECT_FALSE(sparks->isPlaying());
}

// A target lost before the first play() costs only its own element, since the timeline is built
// there. One lost later ends the whole run with an error.
TEST_F(VornetManagerV2Test, LostTargetsAreSkippedBeforeTheBuildAndStopTheRunAfterIt) {
  const auto tween =
      animate("{LocalScale: [0, 1, 5], _target: A}, {LocalScale: [0, 1], _target: B}", "children: {A: {}, B: {}}");
  root->setName("Popup");
  root->findChild("A")->destroyImmediately();
  // A's element would have lasted 5 s. A duration of 1 shows that only B's is left.
  EXPECT_EQ(tween->manager().play().timeline().duration(), 1);
  EXPECT_THAT(takeErrors(), ElementsAre("Element in animation is invalid. Skipping broken element. Parent=Popup"));

  root->findChild("B")->destroyImmediately();
  runFrames(2);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("'Popup', manager created at ")));
  EXPECT_FALSE(tween->manager().isPlaying());
}

// The handler destroys the component from inside the component's own end notification, so the code
// that raised it must not touch the component afterwards.
TEST_F(VornetManagerV2Test, AnEndHandlerMayDestroyTheComponent) {
  const auto tween = animate("LocalScale: [0, 1, 0.05]");
  tween->manager().playToEnd().subscribe([this] { root->destroyImmediately(); });
  runSeconds(0.2f);
  EXPECT_FALSE(tween.exists());
  // The static form takes the handle itself, so it can be called when the component is gone and
  // then has to do nothing.
  VornetManagerV2::run(tween, Action::PlayForwards);
}

// Moving the end to 4 keeps the start at 1, so the clone lasts 3 s. The original still ends at 1 +
// 1 = 2. The target is a reference to a scene object, which both go on sharing.
TEST_F(VornetManagerV2Test, ACloneIsEditedApartFromItsOriginal) {
  const auto& original = animate("{LocalScale: [0, 1], _startsAt: 1}")->serializedTimeline().elements().front();
  auto clone = original.deepClone();
  clone.setEndTime(4);
  EXPECT_EQ(clone.element()->duration(), 3);
  EXPECT_EQ(clone.element()->getTarget(), original.element()->getTarget());
  EXPECT_EQ(original.endTime(), 2);
}

// Each pair holds an entry and a part of the complaint it must cause. Only that part is compared,
// so an entry may have a second mistake: the time scale cases also refer to their own object.
TEST_F(VornetManagerV2Test, MistakesStopTheLoad) {
  const std::pair<std::string, std::string> cases[] = {
      {"LocalScael: [0, 1]", "LocalScael"},
      {"LocalScale: [0]", "expected [start, end"},
      {"LocalScale: [0, 1, -1]", "_duration: -1 is negative (allowed: 0 to 86400 seconds)"},
      {"LocalScale: [0, 1, 1e30]", "_duration: 1e+30 is too large (allowed: 0 to 86400 seconds)"},
      {"{LocalScale: [0, 1], _startsAt: -1}", "_startsAt: -1 is negative (allowed: 0 to 86400 seconds)"},
      {"LocalScale: [0, 1, 1, Wobble]", "Wobble"},
      {"{LocalScale: [0, 1], _ease: {_isComplex: true}}", "_complex must be set"},
      {"{LocalScale: [0, 1], _target: none}", "_target must be set"},
      {"{LocalScale: [0, 1], LocalPosition: [0, 1]}", "one kind"},
      {"GroupAlpha: [0, 1]", "has no such UiGroup"},
      {"ParticleSystemPlay: []", "must not be empty"},
      {"TweenManager: .", "contains itself"},
      {"{TweenManager: ., _timeScale: 0}", "_timeScale: must not be 0 (allowed: 0.1 to 10 times its own pace)"},
      {"{TweenManager: ., _timeScale: 1e-30}",
       "_timeScale: 1e-30 is too small (allowed: 0.1 to 10 times its own pace)"},
      {"{TweenManager: ., _timeScale: 1e30}", "_timeScale: 1e+30 is too large (allowed: 0.1 to 10 times its own pace)"},
      {"{TweenManager: ., _timeScale: -1}", "_timeScale: -1 is negative (allowed: 0.1 to 10 times its own pace)"},
  };
  for (const auto& [entry, complaint] : cases) {
    EXPECT_THAT(mistakesIn("VornetManagerV2: {_timeline: [" + entry + "]}"), HasSubstr(complaint));
  }
}

// Halfway from 0 to -3 is -1.5, which truncates to -1, whereas rounding down would give -2. A
// negative end is needed to tell the two apart.
TEST_F(VornetManagerV2Test, TheIntFamilyTruncatesTowardZero) {
  using LayerTweener = SerializedTweenerInt<SceneObject>;
  // The kind must be registered before animate() reads content that uses its name.
  registerKind<ISerializedTweenTimelineElementBase, LayerTweener>(
      "TestLayer", LayerTweener::Property{[](const SceneObject& object) { return object.layer(); },
                                          [](SceneObject& object, int layer) { object.setLayer(layer); },
                                          {}});
  animate("TestLayer: [0, -3]")->timeline()->applyStateAt(0.5f);
  EXPECT_EQ(root->layer(), -1);
}

}  // namespace
}  // namespace brisk
