/*
 * Drives state toggles through instant and animated changes and reads the result from the scene
 * objects they act on. A toggle owns a list of elements loaded from YAML; a request picks a state,
 * and update() then blends every element from its look at the start of the transition towards that
 * state's value. The fixture builds one object with two toggles and three child parts, and moves
 * the clock by hand so that blends land on exact fractions. Further tests cover delegation,
 * copying, load mistakes and the calls used by editing tools.
 */
#include "Code/Lib/UI/Toggles/ElementBase.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The gap before C leaves the numbers 2 and 3 without a name, so code that confuses a state's
// number with its position in the list shows up.
enum class Page { A, B, C = 4 };

struct Toggles : Component {
  StateToggleEnum<Page> page;
  StateToggleBool flag;
  AUTHORED_FIELDS(page, flag);
};
REGISTER_KIND(Component, Toggles);

class StateToggleTest : public EngineTest {
 protected:
  /// A sixteenth of a second is exact as a float, so four steps make a transition.
  static constexpr float step = 0.0625f;

  // Only the page toggle gets the quarter-second duration; the flag is written out whole by the
  // caller. The parts start active, 10 by 10 in size, and Three holds a tween manager for
  // RunTweenAction.
  static std::string yamlWith(const std::string& elements, const std::string& flag = "[]") {
    return "Toggles: {page: {_duration: 0.25, _elements: [" + elements + "]}, flag: " + flag + R"(}
children:
  One: {UiRect: {_size: 10}, UiGroup: {}, Image: {}}
  Two: {UiRect: {_size: 10}, TextLabel: {}}
  Three: {UiRect: {_size: 10}, VornetManagerV2: {_timeline: [{LocalScale: [2, 3, 1]}]}}
)";
  }

  // Must run before the other helpers, which all read _toggles. Each call spawns a new object and
  // points _toggles at it, and the returned reference lives inside that component.
  StateToggleEnum<Page>& make(const std::string& elements, const std::string& flag = "[]") {
    _toggles = spawn<Toggles>(yamlWith(elements, flag));
    return _toggles->page;
  }

  // The clock takes all its steps before the single update(), so the toggle sees one long frame.
  // The result tells whether a transition is still running.
  bool advance(int steps = 1) {
    for (int i = 0; i < steps; ++i) Clock::advance(step);
    return _toggles->page.update();
  }

  Handle<SceneObject> part(std::string_view name) const { return _toggles->owner().findChild(name); }
  float alpha() const { return part("One")->component<UiGroup>()->alpha(); }

  /// The active parts: "1-3" for the first and the third.
  std::string activeParts() const {
    return {part("One")->active() ? '1' : '-', part("Two")->active() ? '2' : '-', part("Three")->active() ? '3' : '-'};
  }

  Handle<Toggles> _toggles;
};

TEST_F(StateToggleTest, TransitionsStartFromThePresentLookAndRepeatedRequestsChangeNothing) {
  auto& page = make("{GroupAlpha: {_target: One, A: 0, default: 1}}");
  EXPECT_TRUE(page.currentState().isNone());
  EXPECT_FALSE(page.update());

  page.DoTransitionManualUpdate(Page::A);
  EXPECT_TRUE(advance());
  // A is already the state being moved to, so neither this call nor the next may finish or restart
  // the blend. The second step then makes 2/4 of the way from 1 to 0, which is 0.5.
  page.SetInstant(Page::A);
  page.DoTransitionManualUpdate(Page::A);
  EXPECT_TRUE(advance());
  EXPECT_EQ(alpha(), 0.5f);

  // The new blend starts from the 0.5 on screen, not from A's 0: halfway to 1 is 0.75.
  page.DoTransitionManualUpdate(Page::C);
  EXPECT_TRUE(advance(2));
  EXPECT_EQ(alpha(), 0.75f);
  EXPECT_FALSE(advance(2));
  EXPECT_EQ(alpha(), 1);
  EXPECT_EQ(page.currentState(), Some::a(Page::C));

  page.DoTransitionManualUpdate(Page::B);
  // An instant request for another state ends the running transition to B, so no update is pending
  // and alpha is 0 at once.
  page.SetInstant(Page::A);
  EXPECT_FALSE(advance());
  EXPECT_EQ(alpha(), 0);
}

TEST_F(StateToggleTest, ADurationOfZeroEndsWithinTheRequest) {
  make("", "{_duration: 0, _elements: [{ToggleSceneObjects: {_target: [One, Three], off: Yes}}]}");
  // The parts are checked before any update(), so the request itself must have applied the end
  // state. off: Yes hides One and Three in the Yes state.
  _toggles->flag.DoTransitionManualUpdate(true);
  EXPECT_EQ(activeParts(), "-2-");
  EXPECT_FALSE(_toggles->flag.update());
}

TEST_F(StateToggleTest, EachBehaviorSwitchesAtItsMoment) {
  const struct {
    // Each character is part One at one of the six percentages in the loop below. SwitchMidway
    // still shows the old state at exactly 0.5 and the new one at 0.6. KeepEnabledLonger switches
    // on soon after 0 and is off by 0.99, ahead of SwitchAtEnd, which waits for 1.
    std::string behavior, switchingOn, switchingOff;
  } cases[] = {{"KeepEnabledLonger", "-11111", "1111--"},
               {"SwitchMidway", "---111", "111---"},
               {"SwitchInstantly", "111111", "------"},
               {"SwitchAtEnd", "-----1", "11111-"}};
  for (const auto& each : cases) {
    auto& page = make("{ToggleSceneObject: {_target: One, on: B, _behavior: " + each.behavior + "}}");
    const auto trace = [&](Page to) {
      std::string shown;
      page.RegisterTransitionStart();
      for (const float percentage : {0.f, 0.1f, 0.5f, 0.6f, 0.99f, 1.f}) {
        page.UpdateNested(percentage, static_cast<int>(to));
        shown += activeParts().front();
      }
      return shown;
    };
    // Switching off has to be traced first: the part starts active, and this run leaves it
    // inactive for the switching-on trace that follows.
    EXPECT_EQ(trace(Page::A), each.switchingOff) << each.behavior;
    EXPECT_EQ(trace(Page::B), each.switchingOn) << each.behavior;
  }
}

TEST_F(StateToggleTest, KindsWriteTheirOwnPropertyOfTheCopy) {
  auto& page = make(R"({RectSizeX: {_target: One, default: 30}}, {AnchoredPositionY: {_target: One, default: 8}},
      {GraphicColor: {_target: One, A|B: "#000000", C: "#ffffff"}}, {TextContent: {_target: Two, default: Hi}},
      {RectAnchorsY: {_target: Two, default: [0.25, 1]}}, {RunTweenAction: {_target: Three, default: ApplyMaxDurationState}})");
  page.DoTransitionManualUpdate(Page::B);
  // Text cannot be blended, so it is in place before the clock has moved.
  EXPECT_EQ(part("Two")->component<TextLabel>()->text(), "Hi");
  // Two of four steps show every blend at its half: width 10 to 30 gives 20, y from 0 to 8 gives
  // 4, and the lower anchor from 0.5 to 0.25 gives 0.375. The tween action has already taken Three
  // to the end of its timeline.
  advance(2);
  const auto one = part("One")->component<UiRect>();
  EXPECT_EQ(one->size(), Vector2(20, 10));
  EXPECT_EQ(one->anchoredPosition(), Vector2(0, 4));
  EXPECT_EQ(part("One")->component<Image>()->color().r, 0.5f);
  EXPECT_EQ(part("Two")->component<UiRect>()->anchorMin(), Vector2(0.5f, 0.375f));
  EXPECT_EQ(part("Two")->component<UiRect>()->anchorMax(), Vector2(0.5f, 0.75f));
  EXPECT_EQ(part("Three")->localScale().x, 3);
}

TEST_F(StateToggleTest, ValuesOfOneTypeCanBeVisitedStateByState) {
  const auto& page = make(R"({GroupAlpha: {_target: One, A: 0, default: 1}}, {TextContent: {_target: Two, default: Hi}},
      {RectSizeX: {_target: One, B: 30, default: 10}})");
  std::vector<float> numbers;
  page.forEachStateValue<float>([&](float value) { numbers.push_back(value); });
  std::vector<std::string> texts;
  page.forEachStateValue<std::string>([&](const std::string& text) { texts.push_back(text); });
  // The order is element by element and then state by state: 0, 1, 1 for the alpha of A, B and C,
  // then 10, 30, 10 for the width. The unnamed numbers 2 and 3 are not visited.
  EXPECT_THAT(numbers, ElementsAre(0, 1, 1, 10, 30, 10));
  EXPECT_THAT(texts, ElementsAre("Hi", "Hi", "Hi"));
}

TEST_F(StateToggleTest, ATargetWhoseTransitionIsCutShortIsSwitchedOff) {
  for (const Page last : {Page::A, Page::C}) {
    auto& page = make("{ToggleSceneObject2: {A: One, B: Two, C: Three}}");
    page.SetInstant(Page::A);
    EXPECT_EQ(activeParts(), "1--");
    page.DoTransitionManualUpdate(Page::B);
    advance();
    EXPECT_EQ(activeParts(), "12-");
    // B is abandoned after one of its four steps, while both One and Two are on. Returning to A
    // must switch Two off, and going on to C must switch off One as well.
    page.DoTransitionManualUpdate(last);
    advance(4);
    EXPECT_EQ(activeParts(), last == Page::A ? "1--" : "--3");
  }
}

TEST_F(StateToggleTest, AFirstTransitionLeavesOnlyItsOwnTargetOn) {
  // No state has been shown yet, so there is no previous target to switch off. One and Three must
  // go off all the same, because all parts start active.
  make("{ToggleSceneObject2: {A: One, B: Two, C: Three}}").DoTransitionManualUpdate(Page::B);
  advance(4);
  EXPECT_EQ(activeParts(), "-2-");
}

TEST_F(StateToggleTest, ASoundPlaysOnceForEachEntryAlsoWhenAnimated) {
  // The element refers to a sound asset, so the content has to be open before make() loads it.
  Content::open("Content");
  auto& page = make("{PlaySoundUI: {_target: Common/Sounds/Win, on: B}}");
  const auto soundsStarted = [] {
    const auto roots = Scene::roots();
    return std::count_if(roots.begin(), roots.end(), [](auto* root) { return root->name() == "Sound player"; });
  };
  page.DoTransitionManualUpdate(Page::B);
  while (advance()) EXPECT_EQ(soundsStarted(), 1);
  page.SetInstant(Page::A);
  EXPECT_EQ(soundsStarted(), 1);
  // A has been shown in between, so this is a new entry into B and adds a second player.
  page.SetInstant(Page::B);
  EXPECT_EQ(soundsStarted(), 2);
}

TEST_F(StateToggleTest, DelegationDrivesTheOtherElementsButNotItsState) {
  auto& page = make("{GroupAlpha: {_target: One, B: 0.25, default: 1}}", "[{DelegateToAnotherStateToggle: ..page}]");
  // Delegation goes by number: true is 1, which is B on the page, hence 0.25. The page applies the
  // value without recording B as its own state.
  _toggles->flag.SetInstant(true);
  EXPECT_EQ(alpha(), 0.25f);
  EXPECT_TRUE(page.currentState().isNone());
}

TEST_F(StateToggleTest, TwoCopiesHoldTheSameElementsUntilOneIsChanged) {
  make("{GraphicColor: {_target: One, A|B: '#000000', C: '#ffffff'}}");
  const auto differenceAfter = [this](const std::function<void(Toggles & theirs)>& change) {
    return differenceOfCopies(_toggles->owner(),
                              [&change](SceneObject&, SceneObject& theirs) { change(*theirs.component<Toggles>()); });
  };
  // An untouched copy must compare as equal even though its elements are separate objects;
  // emptying the values of one element must then show up under the field that holds it.
  EXPECT_EQ(differenceAfter([](Toggles&) {}), "") << "each element leads into its own copy";
  EXPECT_THAT(differenceAfter([](Toggles& theirs) { theirs.page.elements()[0]->SetValuesCount({}); }),
              HasSubstr("the field Toggles.page"));
}

TEST_F(StateToggleTest, MistakesStopTheLoad) {
  // The page needs a value for each of its three named states, once each. Delegating the page to
  // itself is a cycle, and delegating it to the flag fails at C, whose number 4 the flag does not
  // have.
  const std::pair<std::string, std::string> cases[] = {
      {"none", "must be set"},
      {"{GroupAlpha: {default: 1}}", "_target must be set"},
      {"{ToggleSceneObjects: {_target: [One, none], on: A}}", "_target must be set"},
      {"{GroupAlpha: {_target: One, A: 1, B: 0}}", "C has no value"},
      {"{GroupAlpha: {_target: One, D: 1}}", "the states are A, B, C"},
      {"{GroupAlpha: {_target: One, A|B: 1, B|C: 0}}", "B has two values"},
      {"{GroupAlpha: {_traget: One, default: 1}}", "unknown key"},
      {"{ToggleSceneObject2: {A: One, default: none}}", "B must have a target"},
      {"{DelegateToAnotherStateToggle: ..page}", "cycle"},
      {"{DelegateToAnotherStateToggle: ..flag}", "no state 4 to show for C"}};
  for (const auto& [element, mistake] : cases) EXPECT_THAT(mistakesIn(yamlWith(element)), HasSubstr(mistake));
}

TEST_F(StateToggleTest, ToolsFitAndFillTheValues) {
  auto& page = make("{GroupAlpha: {_target: One, A: 0.25, B: 0.5, C: 0.75}}");
  auto& element = *page.elements().front().as<StateToggleElement::ElementBase<Handle<UiGroup>, float>>();
  const auto entries = [&] {
    std::vector<std::pair<std::string, float>> all;
    for (const auto& entry : element.values()) all.emplace_back(entry.DisplayName(), entry.value());
    return all;
  };
  using testing::Pair;
  EXPECT_EQ(element.label2(), "GroupAlpha One");

  // Pads the values so that the list has one entry for each number from 0 to C's 4. The entries
  // for 2 and 3 have no name and start at 0, and C keeps its 0.75.
  page.BeforeDraw();
  EXPECT_THAT(entries(),
              ElementsAre(Pair("A", 0.25f), Pair("B", 0.5f), Pair("???", 0), Pair("???", 0), Pair("C", 0.75f)));
  // Refitting to the two states of the flag keeps values by number: 0.25 goes from A to No and 0.5
  // from B to Yes, and the rest are dropped.
  element.SetValuesCount(_toggles->flag.states());
  EXPECT_THAT(entries(), ElementsAre(Pair("No", 0.25f), Pair("Yes", 0.5f)));
  element.setCurrentEditor(0.125f);
  element.CopyToAll();
  EXPECT_THAT(entries(), ElementsAre(Pair("No", 0.125f), Pair("Yes", 0.125f)));

  part("One")->destroyImmediately();
  // With the target gone, reading the current value falls back to 0, whereas showing a state
  // throws.
  EXPECT_EQ(element.Current(), 0);
  EXPECT_ANY_THROW(page.SetInstant(Page::A));
}

}  // namespace
}  // namespace brisk
