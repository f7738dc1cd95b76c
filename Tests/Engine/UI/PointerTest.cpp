#include <stdexcept>

#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"
#include "Tests/Engine/UI/PointerProbe.h"
#include "Tests/Engine/UI/UiTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class PointerTest : public UiTest {
 protected:
  static constexpr Vector2 onButton{50, 50};
  static constexpr Vector2 elsewhere{300, 300};

  void showButton() {
    canvas = show(R"(
  Window:
    UiRect: {_anchor: BottomLeft, _size: [80, 200]}
    UiMask: {}
    UiGroup: {}
    children:
      Button:
        UiRect: {_anchor: BottomLeft, _size: 100}
        children: {Face: {Image: {}}, Label: {TextLabel: {_text: Play}}})");
    button = Scene::find("Button")->addComponent<PointerProbe>();
  }
  void SetUp() override { showButton(); }

  Handle<SceneObject> canvas;
  Handle<PointerProbe> button;
};

TEST_F(PointerTest, OnlyAPressThatEndsOnTheButtonClicks) {
  tap(onButton);
  EXPECT_EQ(button->heard(), "enter down up click exit");

  pull(onButton, elsewhere);
  move(onButton);
  release(onButton);
  EXPECT_EQ(button->heard(), "enter down exit enter up click exit");

  pull(onButton, elsewhere);
  release(elsewhere);
  EXPECT_EQ(button->heard(), "enter down exit up");

  pull(elsewhere, onButton);
  release(onButton);
  EXPECT_EQ(button->heard(), "enter exit");

  press(onButton);
  Input::queueCancel();
  runFrames();
  EXPECT_EQ(button->heard(), "enter down up exit");
}

TEST_F(PointerTest, TheMouseHoversAndFingersAreIndependent) {
  move(onButton, Pointer::mouseId);
  EXPECT_TRUE(UiQuery::isUiUnderPointer());
  move(elsewhere, Pointer::mouseId);
  EXPECT_FALSE(UiQuery::isUiUnderPointer());
  EXPECT_EQ(button->heard(), "enter exit");

  press(elsewhere, 1);
  tap(onButton);
  EXPECT_EQ(button->heard(), "enter down up click exit");
}

TEST_F(PointerTest, MasksGroupsAndHigherCanvasesKeepThePointerAway) {
  const auto group = the<UiGroup>("Window");
  const auto isCaught = [](Vector2 point) { return UiQuery::topHitAt(point).exists(); };
  EXPECT_FALSE(isCaught({90, 50}));

  group->setInteractable(false);
  tap(onButton);
  EXPECT_TRUE(isCaught(onButton));
  group->setInteractable(true);

  group->setBlocksPointer(false);
  EXPECT_FALSE(isCaught(onButton));
  group->setBlocksPointer(true);
  group->setAlpha(0);
  EXPECT_FALSE(isCaught(onButton));
  group->setAlpha(1);

  spawn("{Canvas: {_sortOrder: 9, _behindScene: true}, Image: {}}");
  const auto above = spawn("{Canvas: {_sortOrder: 1}, Image: {}}");
  const auto below = spawn("{Canvas: {_sortOrder: -1}, Image: {}}");
  tap(onButton);
  std::vector<Handle<SceneObject>> hits;
  UiQuery::hitsAt(onButton, hits);
  EXPECT_THAT(hits, ElementsAre(above, Scene::find("Face"), below));
  EXPECT_EQ(button->heard(), "");
}

TEST_F(PointerTest, AHandlerDeactivatedInMidPressIsReleasedAndNeverClicked) {
  press(onButton);
  canvas->setActive(false);
  runFrames();
  EXPECT_EQ(button->heard(), "enter down up exit");
  canvas->setActive(true);
  release(onButton);
  EXPECT_EQ(button->heard(), "enter exit");
}

TEST_F(PointerTest, AHandlerMayDestroyEverythingOrThrow) {
  for (const std::string fatal : {"enter", "down", "up", "click", "exit"}) {
    std::string last;
    button->reaction = [&](const std::string& event) {
      last = event;
      if (event == fatal) canvas->destroyImmediately();
    };
    tap(onButton);
    EXPECT_EQ(last, fatal);
    showButton();
  }

  button->reaction = [](const std::string& event) {
    if (event == "down") throw std::runtime_error("broken button");
  };
  tap(onButton);
  EXPECT_EQ(button->heard(), "enter down up click exit");
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken button")));
}

TEST_F(PointerTest, QueriesTellWhatAPlayerCanSeeAndTap) {
  const SceneObject& object = button->owner();
  EXPECT_THAT(UiQuery::visibleTexts(), ElementsAre("Play"));
  TextLabel& label = *Scene::find("Label")->component<TextLabel>();
  // Read as a player reads it: without the tags, and without what only holds room.
  label.setText("Play <color=#ffc531>4<color=#ffffff00>...</color><size=50%> now");
  EXPECT_THAT(UiQuery::visibleTexts(), ElementsAre("Play 4 now"));
  label.setText("<color=#00000000>hidden");
  EXPECT_TRUE(UiQuery::visibleTexts().empty());
  label.setText("Play");
  EXPECT_EQ(UiQuery::obstacleToTapping(*Scene::find("Label")), std::nullopt);
  EXPECT_TRUE(UiQuery::visibleButtons().at(0).reachable);

  const auto cover = show("  Veil: {Image: {}}");
  EXPECT_THAT(UiQuery::obstacleToTapping(object), Optional(HasSubstr("Veil")));
  EXPECT_FALSE(UiQuery::visibleButtons().at(0).reachable);
  cover->destroyImmediately();

  the("Button")->setAnchoredPosition({60, 0});
  EXPECT_EQ(UiQuery::obstacleToTapping(object), "is hidden");
  the("Button")->setAnchoredPosition({100, 0});
  EXPECT_TRUE(UiQuery::visibleTexts().empty());
  EXPECT_TRUE(UiQuery::visibleButtons().empty());
}

}  // namespace
}  // namespace brisk
