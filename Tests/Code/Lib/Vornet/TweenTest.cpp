/*
 * Checks the parts beneath the tween manager at times set by hand, without a runner: easing
 * curves, tweens that turn a time into a value, mutators that write it, and timelines that place
 * tweens and callbacks. Linear eases keep the expected values easy to work out. The timeline tests
 * collect fired callbacks and set values in their fixture.
 */
#include "Code/Lib/Vornet/Serialization/SimpleSerializedEase.h"
#include "Code/Lib/Vornet/TweenTimeline.h"
#include "Code/Lib/Vornet/TweenTimelineReversed.h"
#include "Code/Lib/Vornet/Tweeners.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using TweenTest = EngineTest;

Tween<float> line(float start, float end, float duration, bool relative = false) {
  return TweenOps::tween(TweenOps::float_(), start, end, relative, Eases::linear, duration);
}

TEST(EasesTest, EveryNamedEaseRunsFromZeroToOneWithoutAJump) {
  ASSERT_EQ(enumValues<SimpleSerializedEase>().size(), 31U);
  for (const SimpleSerializedEase name : enumValues<SimpleSerializedEase>()) {
    const Ease ease = toEase(name);
    SCOPED_TRACE(enumName(name));
    EXPECT_NEAR(ease(0), 0, 1e-5);
    EXPECT_NEAR(ease(1), 1, 1e-5);
    for (float step = 0; step < 1000; ++step) ASSERT_NEAR(ease(step / 1000), ease((step + 1) / 1000), 0.05);
  }
  EXPECT_EQ(toEase(SimpleSerializedEase::BackOut), Ease(Eases::backOut));
  EXPECT_NEAR(Eases::backOut(0.5f), 1.375f, 1e-6);
  // The loop above shows that each listed name has an ease; 13 is a number without one and must
  // throw rather than fall back.
  EXPECT_THROW(toEase(static_cast<SimpleSerializedEase>(13)), std::invalid_argument);
}

TEST(EasesTest, PunchSwingsThroughItsTargets) {
  const Ease punch = Eases::punch(3, 0.5f);
  // From 0 the curve peaks at 1, swings to minus half of that at the midpoint and returns to 0 at
  // the end.
  for (const Vector2 point : {Vector2(0, 0), Vector2(1.f / 6, 1), Vector2(0.5f, -0.5f), Vector2(1, 0)}) {
    EXPECT_NEAR(punch(point.x), point.y, 1e-5);
  }
  EXPECT_NEAR(Eases::punch()(6.f / 55), 0.9f, 1e-5);
  EXPECT_NEAR(Eases::punch(0)(1.f / 3), 1, 1e-5);
}

TEST_F(TweenTest, EvaluatesAbsoluteRelativeAndInstantCurves) {
  // Time past the duration is not clamped: 3 / 2 of 10 is 15.
  EXPECT_EQ(line(0, 10, 2).evalAt(3), 15);
  // A relative tween yields the change, not the value: half a second of 10 over 2 seconds is 2.5.
  EXPECT_EQ(line(0, 10, 2, true).eval(0.5f, 1, true), 2.5f);
  // With no duration there is no fraction to work out: evalAt gives the end, 7, while eval played
  // backwards gives the start, 3, or 3 - 7 = -4 for the relative tween.
  EXPECT_EQ(line(3, 7, 0).evalAt(0), 7);
  EXPECT_EQ(line(3, 7, 0).eval(0, 0, false), 3);
  EXPECT_EQ(line(3, 7, 0, true).eval(0, 0, false), -4);
  EXPECT_EQ(TweenOps::intRounded().lerp(0, 5, 0.5f), 2);
  EXPECT_EQ(TweenOps::intCeiled().lerp(0, 5, 0.5f), 3);
  const Tween<float>::Ops squared{[](float start, float end, float y) { return start + (end - start) * y * y; },
                                  TweenOps::float_().diff};
  EXPECT_EQ(TweenOps::tween(squared, 0.f, 10.f, false, Eases::linear, 2).evalAt(1), 2.5f);

  EXPECT_EQ(line(0, 1.5f, -1).toString(), "Tween[from 0 to 1.5 over 0s]");
  EXPECT_THAT(takeInfos(), ElementsAre("Got tween duration < 0, forcing to 0!"));
}

TEST_F(TweenTest, RelativeTweenAddsOnlyInMovesWithEffects) {
  const Ref<float> value(100);
  const auto timeline = TweenTimeline::single(Tweeners::tweenValue(value, line(0, 10, 1, true), std::plus<>()));
  // 100 becomes 110 at the end. Going back with effects off and applying a state both leave it
  // alone, so the second run gives 120, and the return to the start takes 10 off again.
  timeline->setTimePassedToEnd();
  timeline->setTimePassed(0, false);
  timeline->applyStateAt(0.5f);
  timeline->setTimePassedToEnd();
  EXPECT_EQ(value.value(), 120);
  timeline->setTimePassedToStart();
  EXPECT_EQ(value.value(), 110);
}

TEST_F(TweenTest, FactoriesChainAndPassOverADeadTarget) {
  const auto object = SceneObject::create("Coin");
  const auto first = Tweeners::tweenPosition(object, {2, 0, 0}, Eases::linear, 1);
  // The second tween is chained to the first tweener, not to the object, so it starts from the
  // planned end 2, 0, 0. Half-way through, it has added 2 of its 4.
  const auto timeline =
      TweenTimeline::sequential({first, Tweeners::tweenPositionRelative(first, {0, 4, 0}, Eases::linear, 1)}).build();
  timeline->setTimePassed(1.5f, true);
  EXPECT_EQ(object->position(), Vector3(2, 2, 0));
  object->destroyImmediately();
  EXPECT_NO_THROW(timeline->setTimePassedToEnd());
}

TEST_F(TweenTest, RelativeMutatorsTurnAboutOwnAxesAndTintEachMaterial) {
  const auto object = spawn("rotation: [90, 0, 0]");
  const Vector3 up = object->up();
  // Turning about the object's own up leaves that axis unchanged; a turn about the world's up
  // would move it.
  TweenMutatorsU::rotation(Quaternion::euler(0, 90, 0), object, true);
  EXPECT_NEAR(dot(object->up(), up), 1, 1e-5);
  EXPECT_NEAR(object->forward().x, 1, 1e-5);

  const auto renderer = object->addComponent<Renderer>();
  const auto red = define<Material>("{asset: Material, _color: [1, 0, 0]}");
  renderer->setSharedMaterials({red, define<Material>("{asset: Material, _color: [0, 1, 0]}")});
  TweenMutatorsU::rendererTint({0, 0, 1, 0}, renderer, true);
  EXPECT_EQ(renderer->materials()[0]->color(), Color::magenta());
  EXPECT_EQ(renderer->materials()[1]->color(), Color::cyan());
  EXPECT_EQ(red->color(), Color::red());
}

class TimelineTest : public testing::Test {
 protected:
  TweenElementPtr mark(const std::string& name) {
    return TweenCallback::a(
        [this, name](TweenCallback::Event event) { fired += name + (event.playingForwards ? ">" : "<"); });
  }
  TweenElementPtr ramp(float duration) {
    return Tweeners::tweenFloat(0, 1, Eases::linear, duration, [this](float value) { values.push_back(value); });
  }

  std::string fired;
  std::vector<float> values;
};

TEST_F(TimelineTest, CallbacksFireInOrderOncePerCrossing) {
  const auto timeline =
      TweenTimeline::builder().insert(1, mark("b")).insert(1, mark("c")).insert(0, mark("a")).appendDelay(1).build();
  // After reaching 1 forwards, going back to 0.5 fires c and b in reverse order. After reaching 1
  // backwards they have already fired, so going on to 0 adds just a.
  const std::pair<float, const char*> moves[] = {{1, "a>b>c>"}, {0.5f, "c<b<"}, {0.25f, ""}, {1, "b>c>"},
                                                 {5, ""},       {1, "c<b<"},    {0, "a<"}};
  for (const auto& [time, expected] : moves) {
    timeline->setTimePassed(time, true);
    EXPECT_EQ(std::exchange(fired, ""), expected) << time;
  }
}

TEST_F(TimelineTest, ANestedTimelineReachesItsExactEndWhereverItStarts) {
  for (float hundredths = 1; hundredths < 100; ++hundredths) {
    // The start offset plus 0.3 can round in float, so that the time left for the nested timeline
    // is slightly short of 0.3. It must still set exactly 1 and fire its end.
    TweenTimeline::single(TweenTimeline::sequential({ramp(0.3f), mark("end")}).build(), hundredths / 100)
        ->setTimePassedToEnd();
    ASSERT_EQ(std::exchange(fired, ""), "end>") << hundredths;
    ASSERT_EQ(values.back(), 1);
  }
}

TEST_F(TimelineTest, ApplyingAStateTouchesOnlyWhatIsThereAndReversingMirrors) {
  const TimelinePtr timeline = TweenTimeline::sequential({ramp(1), ramp(1)}).insert(1.5f, mark("a")).build();
  // 0.5 reversed is 1.5 of the 2 seconds, inside the second ramp. The first ramp is not written,
  // and the callback at 1.5 stays silent because the state is applied, not played.
  reversed(timeline)->applyStateAt(0.5f);
  EXPECT_THAT(values, ElementsAre(0.5f));
  EXPECT_EQ(fired, "");
  timeline->setTimePassed(0.5f, true);
  EXPECT_EQ(reversed(timeline)->timePassed(), 1.5f);
  EXPECT_EQ(reversed(reversed(timeline)), timeline);
}

}  // namespace
}  // namespace brisk
