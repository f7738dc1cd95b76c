/*
 * Builds version 1 timelines, whose elements are components placed one relative to another, and
 * checks their timing, descriptions, playback and load errors. A tweener kind registered here
 * stands in for the game's own, and the content refers to it by name. The timeline is built from
 * the authored elements on request and kept until it is invalidated.
 */
#include "Code/Lib/Vornet/TweenOps.h"
#include "Code/Lib/Vornet/Version1/SerializedTweener.h"
#include "Code/Lib/Vornet/Version1/SerializedTweenerOps.h"
#include "Code/Lib/Vornet/Version1/VornetTimeline.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using VornetTimelineTest = EngineTest;

// Registered while the program starts, before a test can load content naming TestMove. Nothing
// reads the reference, and it exists only so that the call runs. With the Add operation, _end is a
// distance from each target's own position and not a place.
[[maybe_unused]] const Kind& moveKind = registerKind<Component, SerializedTweener<Vector3, SceneObject>>(
    "TestMove", TweenOps::vector3(), SerializedTweenerOps::Add::vector3, SerializedTweenerOps::Extract::localPosition,
    Vector3::zero(), TweenMutatorsU::localPosition);

// Move runs from 1 to 3 s. Hide follows it at 3 - 0.25 = 2.75 and takes no time. Other starts with
// Hide, plus 0.5, at 3.25, and its empty timeline adds nothing, which makes 3.25 the whole length.
TEST_F(VornetTimelineTest, PlacesDescribesAndPlaysItsElements) {
  const auto root = spawn(R"(
VornetTimeline:
  _timeline:
    _elements:
      - {_element: "Move:TestMove", _at: SpecificTime, _timeOffset: 1}
      - {_element: Hide, _title: Intro, _timeOffset: -0.25}
      - {_element: Other, _at: WithLastElement, _timeOffset: 0.5}
children:
  A: {}
  B: {position: [10, 0, 0]}
  Move:
    Ease_AnimationCurve: {_curve: [[0, 0], [1, 2]]}
    TestMove: {_end: [5, 0, 0], _duration: 2, _targets: [A, B], _ease: {_isComplex: true, _complex: .}}
  Hide: {Callback_EngineEvent: {_invokeOn: Backward, _onEvent: [{target: A, action: setActive, argument: false}]}}
  Other: {TimelineReference: {_timeline: .}, VornetTimeline: {}}
)");
  SerializedTweenTimeline& authored = root->component<VornetTimeline>()->timeline();
  const TimelinePtr timeline = authored.timeline();
  EXPECT_EQ(timeline->duration(), 3.25f);
  EXPECT_THAT(authored.elements()[0].toString(),
              testing::MatchesRegex("@ 1s: current . .* over 2s with AnimationCurve on 2 targets"));
  EXPECT_EQ(authored.elements()[1].toString(), "Intro | AfterLastElement - 0.25s: Engine Event @ Backward");

  timeline->setTimePassedToEnd();
  // The curve ends at 2, so the step of 5 becomes 10: A goes from 0 to 10 and B from 10 to 20.
  EXPECT_EQ(root->child(0)->localPosition().x, 10);
  EXPECT_EQ(root->child(1)->localPosition().x, 20);
  // Hide is marked Backward, so passing it forwards leaves A active. Only the way back to the
  // start switches A off.
  EXPECT_TRUE(root->child(0)->active());
  timeline->setTimePassedToStart();
  EXPECT_FALSE(root->child(0)->active());

  // Asking again returns the same built timeline, and invalidate() makes the next request build a
  // new one.
  EXPECT_EQ(authored.timeline(), timeline);
  authored.invalidate();
  EXPECT_NE(authored.timeline(), timeline);
}

TEST_F(VornetTimelineTest, ACycleAndAnOffsetBeyondADayAreContentErrors) {
  // The element "." is the object itself, whose TimelineReference leads back to the same timeline.
  // Even the offset cases therefore hold a cycle, and only the expected part of the text is
  // compared.
  const auto mistakesWith = [this](const std::string& element) {
    return mistakesIn("VornetTimeline: {_timeline: {_elements: [" + element + "]}}\nTimelineReference: {_timeline: .}");
  };
  EXPECT_THAT(mistakesWith("_element: ."), testing::HasSubstr("contains itself"));
  EXPECT_THAT(mistakesWith("{_element: ., _timeOffset: 1e30}"),
              testing::HasSubstr("_timeOffset: 1e+30 is too large (allowed: -86400 to 86400 seconds)"));
  EXPECT_THAT(mistakesWith("{_element: ., _timeOffset: -1e30}"),
              testing::HasSubstr("_timeOffset: -1e+30 is too far below 0 (allowed: -86400 to 86400 seconds)"));
}

}  // namespace
}  // namespace brisk
