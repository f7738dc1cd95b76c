/*
 * Checks how anchors, margins, pivots and sizes turn into rectangles on screen, with y pointing up
 * from the lower left corner. The first test goes from authored YAML to places; the others change
 * a parent, a position or the screen size and check which value is kept and which one follows.
 */
#include "Engine/UI/Canvas.h"
#include "Tests/Engine/UI/UiTest.h"

namespace brisk {
namespace {

using UiRectTest = UiTest;

TEST_F(UiRectTest, AuthoredRectanglesLieWhereTheySay) {
  // A size without an anchor is centred: (360 - 100) / 2 = 130. TopLeft measures from the upper
  // corner: 640 - 8 - 48 = 584. In the last case the anchor point is (180, 160) and the pivot is
  // the box's upper left corner, so it hangs down to 150.
  const std::pair<const char*, Rect> cases[] = {
      {"{}", {0, 0, 360, 640}},
      {"{_size: [100, 40]}", {130, 300, 100, 40}},
      {"{_anchor: TopLeft, _position: [8, -8], _size: 48}", {8, 584, 48, 48}},
      {"{_anchor: BottomRight, _size: 48, _margin: 12}", {300, 12, 48, 48}},
      {"{_margin: {left: 10, top: 40}}", {10, 0, 350, 600}},
      {"{_anchor: TopEdge, _size: [0, 50], _margin: [20, 5]}", {20, 585, 320, 50}},
      {"{_anchor: [0, 0, 0.5, 0.25]}", {0, 0, 180, 160}},
      {"{_anchor: [0.5, 0.25], _pivot: [0, 1], _size: 10}", {180, 150, 10, 10}},
  };
  for (const auto& [yaml, area] : cases) {
    // The box is inactive, so its rectangle has to be right without the object ever being shown.
    const auto canvas = show(std::string("  Box: {active: false, UiRect: ") + yaml + "}");
    EXPECT_THAT(areaOf("Box"), Covers(area.x, area.y, area.width, area.height)) << yaml;
    const auto copy = instantiate(the("Box"), canvas);
    EXPECT_EQ(copy->screenRect(), areaOf("Box")) << yaml;
    canvas->destroyImmediately();
  }
  EXPECT_THAT(mistakesIn("UiRect: {_anchor: Middle}"), testing::HasSubstr("TopLeft"));
}

TEST_F(UiRectTest, LocalAndAnchoredPositionAreOneThing) {
  const auto canvas = show("  Box: {UiRect: {_anchor: TopRight, _size: 20}}");
  const auto box = the("Box");
  box->setAnchoredPosition({-10, -20});
  // A local position counts from the canvas's centre, whose upper right corner is (180, 320): 180
  // - 10 = 170 and 320 - 20 = 300.
  EXPECT_EQ(box->owner().localPosition(), Vector3(170, 300, 0));

  box->owner().setLocalPosition({100, 100, 0});
  EXPECT_EQ(box->anchoredPosition(), Vector2(-80, -220));
  EXPECT_EQ(instantiate(box, canvas)->anchoredPosition(), Vector2(-80, -220));

  Screen::setSize(360, 840);
  runFrames();
  EXPECT_EQ(box->anchoredPosition(), Vector2(-80, -220));
  // The anchored position is what a resize keeps. The corner rises to 420, so the local y becomes
  // 420 - 220 = 200.
  EXPECT_EQ(box->owner().localPosition(), Vector3(100, 200, 0));
}

TEST_F(UiRectTest, ReparentingKeepsEitherThePlaceOnScreenOrTheAnchoredPosition) {
  const auto canvas = show(R"(
  Panel: {UiRect: {_anchor: BottomLeft, _size: 100}}
  Box: {UiRect: {_anchor: TopLeft, _position: [5, -5], _size: 20}})");
  Scene::find("Box")->setParent(Scene::find("Panel"), KeepPose::Local);
  // The offset (5, -5) now counts from the panel's upper left corner: 100 - 5 - 20 = 75.
  EXPECT_THAT(areaOf("Box"), Covers(5, 75, 20, 20));
  Scene::find("Box")->setParent(canvas, KeepPose::World);
  EXPECT_THAT(areaOf("Box"), Covers(5, 75, 20, 20));
}

TEST_F(UiRectTest, AResizeReachesInactiveDescendantsThroughPlainObjects) {
  show(R"(
  Panel:
    UiRect: {_anchor: BottomLeft, _size: 100}
    children: {Plain: {active: false, children: {Inner: {UiRect: {_margin: 10}}}}})");
  the("Panel")->setSizeAlong(Axis::Horizontal, 200);
  EXPECT_THAT(areaOf("Inner"), Covers(10, 10, 180, 80));
  // Moves the lower left corner alone; the upper right one stays at (190, 90).
  the("Inner")->setOffsetMin({50, 0});
  EXPECT_THAT(areaOf("Inner"), Covers(50, 0, 140, 90));
  the("Inner")->setSize({20, 30});
  // For a stretched rectangle the delta is its size less the parent's: 20 - 200 and 30 - 100.
  EXPECT_EQ(the("Inner")->sizeDelta(), Vector2(-180, -70));
}

TEST_F(UiRectTest, TheDesignSizeFitsEveryScreenAndClearsTheNotch) {
  const auto canvas = show("  Safe: {SafeArea: {}}")->component<UiRect>();
  Screen::setSize(768, 1024);
  runFrames();
  // The smaller ratio sets the scale: 1024 / 640 = 1.6 against 768 / 360 = 2.13, so the width
  // grows to 768 / 1.6 = 480.
  EXPECT_EQ(canvas->size(), Vector2(480, 640));

  Screen::setSize(720, 1680);
  Screen::setInsets({.bottom = 40, .top = 100});
  runFrames();
  EXPECT_EQ(canvas->size(), Vector2(360, 840));
  // Insets are in screen pixels: 1680 - 40 - 100 = 1540.
  EXPECT_THAT(areaOf("Safe"), Covers(0, 40, 720, 1540));
  EXPECT_EQ(canvas->screenPointToLocal({720, 840}), Vector2(180, 0));

  Screen::setSize(1, 1);
  runFrames();
  EXPECT_THAT(canvas->screenRect(), Covers(0, 0, 1, 1));
}

}  // namespace
}  // namespace brisk
