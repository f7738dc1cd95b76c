/*
 * Sends fingers and a mouse through the input queue and compares the events that a PointerProbe on
 * a button has noted, in their order. Reading the probe also empties it, so an expectation covers
 * just what happened since the one before. Further tests ask UiQuery what a player could see or
 * tap, and whether a tap is held back while one screen replaces another.
 */
#include <stdexcept>

#include "Engine/UI/TapGuard.h"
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

  // The probe sits on the parent of the graphics, so events must climb from Face or Label to reach
  // it. The mask is 80 wide and the button 100, which leaves a strip of the button that is cut
  // off. May be called again after the canvas is destroyed, as it replaces both handles.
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

  // Leaving the button does not end the press: coming back before the release still clicks.
  pull(onButton, elsewhere);
  move(onButton);
  release(onButton);
  EXPECT_EQ(button->heard(), "enter down exit enter up click exit");

  // The exit was already heard on the way out, so the release brings an up alone, without a click.
  pull(onButton, elsewhere);
  release(elsewhere);
  EXPECT_EQ(button->heard(), "enter down exit up");

  // A finger that went down elsewhere only hovers, so neither a down nor a click is heard.
  pull(elsewhere, onButton);
  release(onButton);
  EXPECT_EQ(button->heard(), "enter exit");

  press(onButton);
  // A cancelled press ends with up and exit like a release, but never counts as a click.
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

  // Finger 1 stays down for the rest of the test and must not disturb the tap of finger 0.
  press(elsewhere, 1);
  tap(onButton);
  EXPECT_EQ(button->heard(), "enter down up click exit");
}

TEST_F(PointerTest, MasksGroupsAndHigherCanvasesKeepThePointerAway) {
  const auto group = the<UiGroup>("Window");
  const auto isCaught = [](Vector2 point) { return UiQuery::topHitAt(point).exists(); };
  // x = 90 lies on the button, which reaches to 100, but outside the mask, which ends at 80.
  EXPECT_FALSE(isCaught({90, 50}));

  // A group that is not interactable still catches the pointer and so shields what lies below; it
  // just passes nothing to the button. One that does not block, or has an alpha of 0, lets the
  // pointer through.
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

  // The behind-scene canvas is missing from the hits below in spite of the highest sort order.
  spawn("{Canvas: {_sortOrder: 9, _behindScene: true}, Image: {}}");
  const auto above = spawn("{Canvas: {_sortOrder: 1}, Image: {}}");
  const auto below = spawn("{Canvas: {_sortOrder: -1}, Image: {}}");
  tap(onButton);
  std::vector<Handle<SceneObject>> hits;
  UiQuery::hitsAt(onButton, hits);
  EXPECT_THAT(hits, ElementsAre(above, Scene::find("Face"), below));
  // Covers both taps above: the first met a group that was not interactable, the second landed on
  // the canvas in front.
  EXPECT_EQ(button->heard(), "");
}

TEST_F(PointerTest, AHandlerDeactivatedInMidPressIsReleasedAndNeverClicked) {
  press(onButton);
  canvas->setActive(false);
  runFrames();
  // Deactivation closes the press with up and exit, so a button is not left looking pressed.
  EXPECT_EQ(button->heard(), "enter down up exit");
  canvas->setActive(true);
  // The finger is still down when the canvas returns. It is noticed as hovering, but the old press
  // is over, so no up or click follows.
  release(onButton);
  EXPECT_EQ(button->heard(), "enter exit");
}

TEST_F(PointerTest, AHandlerMayDestroyEverythingOrThrow) {
  for (const std::string fatal : {"enter", "down", "up", "click", "exit"}) {
    std::string last;
    button->reaction = [&](const std::string& event) {
      last = event;
      // The event is noted before the canvas goes, because the probe that holds this lambda goes
      // with it.
      if (event == fatal) canvas->destroyImmediately();
    };
    tap(onButton);
    // Had another event reached the probe after the destruction, it would have replaced the fatal
    // one here.
    EXPECT_EQ(last, fatal);
    showButton();
  }

  button->reaction = [](const std::string& event) {
    if (event == "down") throw std::runtime_error("broken button");
  };
  tap(onButton);
  // The probe notes an event before it calls the reaction, so the down is there too, and the throw
  // does not stop the events after it.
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
  // The label has no handler of its own; a tap on it counts as unobstructed because nothing covers
  // it.
  EXPECT_EQ(UiQuery::obstacleToTapping(*Scene::find("Label")), std::nullopt);
  EXPECT_TRUE(UiQuery::visibleButtons().at(0).reachable);

  const auto cover = show("  Veil: {Image: {}}");
  EXPECT_THAT(UiQuery::obstacleToTapping(object), Optional(HasSubstr("Veil")));
  EXPECT_FALSE(UiQuery::visibleButtons().at(0).reachable);
  cover->destroyImmediately();

  // The button now spans 60 to 160 and the mask ends at 80. A strip of 20 still shows, but the
  // centre at 110 is cut off. From x = 100 nothing of it shows, so it drops out of the lists as
  // well.
  the("Button")->setAnchoredPosition({60, 0});
  EXPECT_EQ(UiQuery::obstacleToTapping(object), "is hidden");
  the("Button")->setAnchoredPosition({100, 0});
  EXPECT_TRUE(UiQuery::visibleTexts().empty());
  EXPECT_TRUE(UiQuery::visibleButtons().empty());
}

/// The menu's button sits where the next screen's button appears, as Continue and Endless do.
class ScreenChangeTest : public UiTest {
 protected:
  void SetUp() override {
    show(R"(
  Menu:
    UiGroup: {_screen: true}
    children: {Go: {UiRect: {_anchor: BottomLeft, _size: 100}, Image: {}}}
  Next:
    UiGroup: {_alpha: 0, _screen: true}
    children: {Stay: {UiRect: {_anchor: BottomLeft, _size: 100}, Image: {}}})");
    go = Scene::find("Go")->addComponent<PointerProbe>();
    stay = Scene::find("Stay")->addComponent<PointerProbe>();
    go->reaction = [this](const std::string& event) {
      if (event != "click") return;
      // The menu vanishes within the click itself, which leaves the spot under the finger to the
      // next screen.
      the<UiGroup>("Menu")->setAlpha(0);
      fadeIn = true;
    };
  }

  /// Plays frames while the next screen fades in over 0.1 s, as a state's screen does.
  void play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      const auto next = the<UiGroup>("Next");
      // Six steps of 0.17 are enough to reach 1, since 6 * 0.17 = 1.02.
      if (fadeIn) next->setAlpha(next->alpha() + 0.17f);
      runFrames();
    }
  }

  static constexpr Vector2 there{50, 50};
  Handle<PointerProbe> go;
  Handle<PointerProbe> stay;
  bool fadeIn = false;
};

TEST_F(ScreenChangeTest, ATapIsForTheScreenThatThePlayerSees) {
  tap(there);
  EXPECT_EQ(go->heard(), "enter down up click exit");
  play(1);
  // Half faded in: it stops the finger, and takes no tap.
  EXPECT_THAT(UiQuery::obstacleToTapping(stay->owner()), Optional(HasSubstr("fades")));
  tap(there);
  EXPECT_EQ(stay->heard(), "");

  // Fully shown, but within a double tap's time of the tap that changed the screen.
  play(6);
  EXPECT_GE(the<UiGroup>("Next")->alpha(), 1);
  EXPECT_THAT(UiQuery::obstacleToTapping(stay->owner()), Optional(HasSubstr("double tap")));
  tap(there);
  // The finger is noticed as hovering, but the press is withheld, so there is no down and hence no
  // click.
  EXPECT_EQ(stay->heard(), "enter exit");

  // 0.3 s after that tap, a tap works as ever, and so does a second tap when the first changed nothing.
  runSeconds(static_cast<float>(TapGuard::doubleTapSeconds));
  EXPECT_EQ(UiQuery::obstacleToTapping(stay->owner()), std::nullopt);
  tap(there);
  tap(there);
  EXPECT_EQ(stay->heard(), "enter down up click exit enter down up click exit");
}

// What a button may not cover: what shows something, in front of the backdrop that dims the screen under a window, as
// far as the masks above it let it show.
TEST_F(UiTest, TheGraphicsInFrontAreThoseThatShowSomethingOverTheLastBackdrop) {
  // The backdrop reaches 20 beyond the canvas on every side, so it covers the screen and discards
  // what lies behind it. TouchArea and Room are fully transparent and show nothing. Veil would
  // cover the screen too, but it belongs to Notice, the object asked about, and is left out.
  show(R"(
  Behind: {Canvas: {_behindScene: true}, children: {Sky: {UiRect: {_anchor: TopEdge, _size: [0, 300]}, Image: {}}}}
  Dimmed: {UiRect: {_anchor: TopLeft, _size: 40}, Image: {}}
  Backdrop: {UiRect: {_margin: -20}, Image: {_color: "#1b1840c4"}}
  Icon: {UiRect: {_anchor: TopLeft, _size: 40}, Image: {}}
  TouchArea: {UiRect: {_anchor: TopLeft, _size: 80}, Image: {_color: "#00000000"}}
  Room: {UiRect: {_anchor: TopLeft, _size: 80}, TextLabel: {_text: "<color=#00000000>held"}}
  Word: {UiRect: {_anchor: TopRight, _size: [60, 20]}, TextLabel: {_text: Coins}}
  List:
    UiRect: {_anchor: BottomLeft, _size: [80, 200]}
    UiMask: {}
    children:
      Card: {UiRect: {_anchor: BottomLeft, _size: 100}, Image: {}}
  Notice:
    children:
      Veil: {UiRect: {_margin: -20}, Image: {}}
      Ask: {UiRect: {_anchor: TopLeft, _size: 40}, Image: {}})");
  const auto names = [] {
    std::vector<std::string> found;
    for (const VisibleGraphic& shown : UiQuery::graphicsInFront(*Scene::find("Notice"))) {
      found.push_back(shown.graphic->owner().name());
    }
    return found;
  };
  EXPECT_THAT(names(), ElementsAre("Icon", "Word", "Card"));
  // Card is 100 by 100, and its mask leaves 80 of the width.
  EXPECT_THAT(UiQuery::graphicsInFront(*Scene::find("Notice")).back().area, Covers(0, 0, 80, 100));
  // Without the backdrop the sky is still behind everything.
  Scene::find("Backdrop")->setActive(false);
  // Dimmed counts again, while Sky stays out because its canvas is behind the scene.
  EXPECT_THAT(names(), ElementsAre("Dimmed", "Icon", "Word", "Card"));
}

}  // namespace
}  // namespace brisk
