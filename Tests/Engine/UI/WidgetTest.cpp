/*
 * Drives the scroll view, slider and dropdown with the same fingers a player would use and checks
 * positions as well as the values their listeners hear. Time matters here: a release straight
 * after a pull flings the content, while a wait before it lets the motion die down.
 */
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets/Dropdown.h"
#include "Engine/UI/Widgets/ScrollView.h"
#include "Engine/UI/Widgets/Slider.h"
#include "Tests/Engine/UI/PointerProbe.h"
#include "Tests/Engine/UI/UiTest.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ScrollViewTest : public UiTest {
 protected:
  // The content itself is the button, so a drag in the view also begins as a press on it. Content
  // of 1400 in a view of 400 leaves 1000 to scroll.
  void SetUp() override {
    show(R"(
  View:
    UiRect: {_anchor: BottomEdge, _size: [0, 400]}
    UiMask: {}
    ScrollView: {_content: Button}
    children:
      Button:
        UiRect: {_anchor: TopEdge, _size: [0, 1400]}
        Image: {}
        children:
          First: {UiRect: {_anchor: TopEdge, _pivot: [0.5, 1], _size: [0, 50]}}
          Middle: {UiRect: {_anchor: TopEdge, _pivot: [0.5, 1], _size: [0, 50], _position: [0, -650]}}
          Last: {UiRect: {_anchor: TopEdge, _pivot: [0.5, 1], _size: [0, 50], _position: [0, -1350]}})");
    view = the<ScrollView>("View");
    button = Scene::find("Button")->addComponent<PointerProbe>();
  }
  // The content hangs from its top edge, so this is 0 at the start and 1000 at the end.
  float scrolled() const { return view->content()->anchoredPosition().y; }

  Handle<ScrollView> view;
  Handle<PointerProbe> button;
};

TEST_F(ScrollViewTest, ADragTakesThePointerFromAButtonButAWobbleDoesNot) {
  pull({100, 100}, {103, 104});
  release({103, 104});
  EXPECT_EQ(button->heard(), "enter down up click exit");
  EXPECT_EQ(scrolled(), 0);

  // The content follows the full 200 upwards and ignores the 50 sideways. Once the drag takes
  // over, the button hears up and exit but no click.
  pull({100, 100}, {150, 300});
  // Holding still before the release takes the speed away, so the content stays at exactly 200.
  runSeconds(0.5f);
  release({150, 300});
  runSeconds(0.5f);
  EXPECT_EQ(button->heard(), "enter down up exit");
  EXPECT_EQ(view->content()->anchoredPosition(), Vector2(0, 200));
  // 1 is the top and 0 the end: 1 - 200 / 1000 = 0.8.
  EXPECT_FLOAT_EQ(view->normalizedPosition().y, 0.8f);
}

TEST_F(ScrollViewTest, AFlingCoastsUntilATouchOrTheEnd) {
  pull({100, 100}, {100, 300});
  release({100, 300});
  runFrames(10);
  press({100, 100});
  const float caught = scrolled();
  // The finger moved it by 200; the rest was coasting.
  EXPECT_GT(caught, 300);
  release({100, 100});
  runFrames(10);
  EXPECT_EQ(scrolled(), caught);

  // 300 in four frames is fast enough to carry it to the end, where it must stop at 1000.
  pull({100, 50}, {100, 350}, 4);
  release({100, 350});
  runSeconds(2);
  EXPECT_NEAR(scrolled(), 1000, 0.01f);
}

TEST_F(ScrollViewTest, AnEndStretchesAndSpringsBack) {
  pull({100, 300}, {100, 100});
  // Pulled 200 past the start, the content follows only part of the way.
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  release({100, 100});
  runSeconds(1);
  EXPECT_NEAR(scrolled(), 0, 0.01f);
}

TEST_F(ScrollViewTest, ListenersHearTheWheelAndNewSizesButNoRest) {
  std::vector<float> heard;
  view->onValueChanged([&](Vector2 position) { heard.push_back(position.y); });
  move({100, 100}, Pointer::mouseId);
  Input::queueWheel(-100);
  runFrames(5);
  // Five frames but one entry: the wheel reached the end, and frames at rest report nothing.
  EXPECT_THAT(heard, ElementsAre(0));

  // Content shorter than the view cannot scroll, so the position goes back to the top, which is 1.
  view->content()->setSizeAlong(Axis::Vertical, 100);
  runFrames(5);
  EXPECT_THAT(heard, ElementsAre(0, 1));
  EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, CentresAChildAsFarAsItsEndsAllow) {
  // The middle of this child is 650 + 25 = 675 below the top, so the scroll is 675 - 200 = 475.
  // Last would need 1175 and is held at 1000; First would need -175 and is held at 0.
  view->centreOn(*the<UiRect>("Middle"));
  EXPECT_FLOAT_EQ(the<UiRect>("Middle")->screenRect().center().y, the<UiRect>("View")->screenRect().center().y);
  view->centreOn(*the<UiRect>("Last"));
  EXPECT_FLOAT_EQ(scrolled(), 1000);
  view->centreOn(*the<UiRect>("First"));
  EXPECT_FLOAT_EQ(scrolled(), 0);
}

using SliderTest = UiTest;

TEST_F(SliderTest, FollowsPressAndDragWithinItsRange) {
  show("  Volume: {use: Showcase/Slider}");
  const auto slider = the<Slider>("Volume");
  const Rect travel = areaOf("Travel");
  std::vector<float> heard;
  const ListenerId listener = slider->onValueChanged([&](float value) { heard.push_back(value); });

  press(travel.pointAt({0.25f, 0.5f}));
  EXPECT_EQ(areaOf("Handle").center(), travel.pointAt({0.25f, 0.5f}));
  EXPECT_EQ(areaOf("Fill").xMax(), areaOf("Handle").center().x);
  move({350, 10});
  move({355, 10});
  release({355, 10});
  slider->setValue(-3);
  slider->removeListener(listener);
  slider->setValue(0.5f);
  // The second move past the end changes nothing and is not reported. -3 is held at the minimum of
  // 0, and 0.5 comes after the listener was removed.
  EXPECT_THAT(heard, ElementsAre(0.25f, 1, 0));
}

TEST_F(SliderTest, ARangeOrValueThatDoesNotFitIsRefusedAtItsField) {
  const std::pair<std::string, std::string> cases[] = {
      {"_value: 2", "Broken.yaml:2:37: _value: 2 lies outside _min to _max (allowed: 0 to 1)"},
      {"_min: -1, _max: -2", "Broken.yaml:2:45: _max: -2 is not above _min (allowed: above -1)"},
  };
  for (const auto& [fields, mistake] : cases) {
    EXPECT_THAT(mistakesIn("UiRect: {}\nSlider: {_handle: ./Handle, " + fields + "}\nchildren: {Handle: {UiRect: {}}}"),
                testing::HasSubstr(mistake))
        << fields;
  }
}

class DropdownTest : public UiTest {
 protected:
  void SetUp() override {
    canvas = show("  Language: {use: Showcase/Dropdown, UiRect: {_anchor: Bottom}}");
    dropdown = the<Dropdown>("Language");
    for (int i = 0; i < 42; ++i) dropdown->addOption("Option" + std::to_string(i));
    dropdown->onValueChanged([this](int position) { chosen.push_back(position); });
  }

  Handle<SceneObject> canvas;
  Handle<Dropdown> dropdown;
  std::vector<int> chosen;
};

TEST_F(DropdownTest, ScrollsToItsLastEntryAboveEverything) {
  // Covers the screen except for the lowest 50, where the closed dropdown lies. The opened list
  // must rise above sort order 1000, or the swipes and the tap would land on the cover.
  spawn("{Canvas: {_sortOrder: 1000}, children: {Cover: {UiRect: {_margin: {bottom: 50}}, Image: {}}}}");
  tap("Language");
  EXPECT_THAT(UiQuery::visibleTexts(), Not(Contains("Option41")));
  for (int swipe = 0; swipe < 4; ++swipe) {
    pull({180, 80}, {180, 320}, 5);
    release({180, 320});
    runSeconds(1);
  }
  tap("Option41");
  EXPECT_THAT(chosen, ElementsAre(41));
  EXPECT_THAT(UiQuery::visibleTexts(), ElementsAre("Option41"));

  // Choosing the entry that is already chosen notifies no one.
  tap("Language");
  tap("Option41");
  EXPECT_THAT(chosen, ElementsAre(41));
}

TEST_F(DropdownTest, ClosesOnAnOutsideTapAndWithItsScreen) {
  tap("Language");
  EXPECT_TRUE(dropdown->isOpen());
  tap(Vector2(10, 600));
  EXPECT_FALSE(dropdown->isOpen());

  tap("Language");
  canvas->destroy();
  runFrames(2);
  // The open list must go along with the screen that opened it, so no root may remain.
  EXPECT_TRUE(Scene::roots().empty());
  EXPECT_TRUE(chosen.empty());
}

TEST_F(DropdownTest, NewOptionsStartAfreshAndAShortListHasNoEmptyRoom) {
  // With 42 options 99 is held at 41, the one value heard in this test. Clearing, adding and the
  // silent setter report nothing.
  dropdown->setValue(99);
  dropdown->clearOptions();
  dropdown->addOption("Swipe");
  dropdown->addOption("Follow finger");
  EXPECT_THAT(UiQuery::visibleTexts(), ElementsAre("Swipe"));
  dropdown->setValueWithoutNotify(1);
  EXPECT_THAT(chosen, ElementsAre(41));

  tap("Language");
  const auto list = Scene::find("DropdownOverlay")->componentInChildren<ScrollView>();
  // Two entries need less room than the long list, so the viewport shrinks to fit them.
  EXPECT_EQ(list->viewport()->size(), list->content()->size());
}

}  // namespace
}  // namespace brisk
