/*
 * Lays out rows, grids and nested columns from YAML and compares the resulting screen rectangles
 * with sums done by hand. Most tests then change a child, a text or a cell size and run frames,
 * because a layout answers a change during a frame and not in the setter. The later tests cover
 * how texts share a font size and how often a component is measured.
 */
#include <fmt/core.h>

#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Engine/UI/UiTest.h"

namespace brisk {
namespace {

using LayoutTest = UiTest;

// Counts how often it is measured and resized, which tells a layout that rests from one that works
// every frame.
struct Square : UiComponent, LayoutElement {
  int measured = 0;
  int resized = 0;

  void calculateLayoutInput(Axis /*axis*/) override { ++measured; }
  LayoutSizes layoutSizes(Axis axis) override {
    // The height is the width already given, so this stays square only if the horizontal axis is
    // laid out before the vertical one is asked.
    return {.preferred = axis == Axis::Horizontal ? 70 : uiRect().size().x};
  }
  void onRectSizeChanged() override { ++resized; }
};

TEST_F(LayoutTest, ARowFollowsItsActiveChildrenAndTheirOrder) {
  show(R"(
  Row:
    UiRect: {_anchor: BottomLeft, _size: [300, 100]}
    RowLayout: {_spacing: 10, _padding: 5, _alignment: TopLeft}
    children:
      A: {UiRect: {_size: [40, 20]}}
      Badge: {UiRect: {_size: 10}, LayoutItem: {_ignored: true}}
      B: {UiRect: {_size: [60, 30]}}
      Rest: {UiRect: {_size: 10}, LayoutItem: {_flexible: 1}})");
  // A starts at the padding, x = 5, with its top at 100 - 5. B follows at 5 + 40 + 10 = 55, and
  // Rest takes what is left from 125 to 295. Badge is ignored by the row and stays centred.
  EXPECT_THAT(areaOf("A"), Covers(5, 75, 40, 20));
  EXPECT_THAT(areaOf("B"), Covers(55, 65, 60, 30));
  EXPECT_THAT(areaOf("Rest"), Covers(125, 5, 170, 90));
  EXPECT_THAT(areaOf("Badge"), Covers(145, 45, 10, 10));

  Scene::find("B")->setSiblingIndex(0);
  runFrames();
  EXPECT_EQ(areaOf("A").x, 75);
  Scene::find("B")->setActive(false);
  runFrames();
  EXPECT_EQ(areaOf("A").x, 5);
  the("A")->setSize({200, 20});
  runFrames();
  // Rest starts at 5 + 200 + 10 = 215 and ends at 300 - 5 = 295, so 80 remain. The inactive B
  // takes neither room nor spacing.
  EXPECT_THAT(areaOf("Rest"), Covers(215, 5, 80, 90));
  Scene::find("A")->destroy();
  runFrames(2);
  EXPECT_THAT(areaOf("Rest"), Covers(5, 5, 290, 90));
}

TEST_F(LayoutTest, AGridReflowsAndGrowsItsFitter) {
  show(R"(
  Grid:
    UiRect: {_anchor: TopEdge}
    GridLayout: {_cellSize: [100, 50], _spacing: 10}
    SizeFitter: {_height: true}
    children: {A: {UiRect: {}}, B: {UiRect: {}}, C: {UiRect: {}}, D: {UiRect: {}}})");
  // Three columns need 3 * 100 + 2 * 10 = 320 of the 360, which leaves 20 on either side. C is the
  // third column at 20 + 2 * 110 = 240, and D wraps to a second row.
  EXPECT_THAT(areaOf("C"), Covers(240, 590, 100, 50));
  EXPECT_THAT(areaOf("D"), Covers(20, 530, 100, 50));
  EXPECT_EQ(areaOf("Grid").height, 110);

  the<GridLayout>("Grid")->setCellSize({200, 50});
  runFrames();
  // Two cells of 200 no longer fit side by side, so four rows make 4 * 50 + 3 * 10 = 230.
  EXPECT_THAT(areaOf("Grid"), Covers(0, 410, 360, 230));
}

TEST_F(LayoutTest, ALongerTextWrapsAndGrowsNestedLayoutsInTheSameFrame) {
  show(R"(
  Outer:
    UiRect: {_anchor: Top, _size: [120, 0]}
    ColumnLayout: {_childWidth: Fill, _childHeight: Preferred, _padding: 10}
    SizeFitter: {_height: true}
    children:
      Inner:
        ColumnLayout: {_childWidth: Fill, _childHeight: Preferred}
        children: {Label: {TextLabel: {_text: Short}}})");
  // Short fits on one line, so this is the height of a single line.
  const float line = areaOf("Label").height;
  the<TextLabel>("Label")->setText("A text that needs several lines");
  runFrames();
  EXPECT_EQ(areaOf("Label").width, 100);
  EXPECT_GT(areaOf("Label").height, 2 * line);
  EXPECT_EQ(areaOf("Outer").height, areaOf("Label").height + 20);
}

TEST_F(LayoutTest, ARowOfTabsNarrowsToTheRoomOfItsWordsThenScrollsAndItsWordsShareOneSize) {
  const auto label = [](std::string_view tab) { return Scene::find(tab)->findChild("Name")->component<TextLabel>(); };
  // The text is inset by 3 on both sides, which is the 6 that TextRoom adds to the word's width.
  const std::string tab =
      "{LayoutItem: {_min: [40, -1], _preferred: [80, -1]}, TextRoom: {_label: Name, _margin: 6}, "
      "children: {Name: {UiRect: {_anchor: Fill, _margin: 3}, TextLabel: {_text: ";
  const std::string word = ", _style: {size: 14, wrap: false}}}}}";
  show(R"(
  Bar:
    UiRect: {_anchor: BottomLeft, _size: [150, 40]}
    children:
      Tabs:
        UiRect: {_anchor: LeftEdge, _pivot: [0, 0.5]}
        RowLayout: {_childHeight: Fill}
        SizeFitter: {_width: true, _fillParent: true}
        TextSizeGroup: {_labels: Name}
        children:
          A: )" +
       tab + "Box" + word + R"(
          B: )" +
       tab + "Coins" + word + R"(
          C: )" +
       tab + "Paints" + word);
  // Three tabs would like 3 * 80 = 240 but have 150, so each gives way to 50, still above its
  // minimum of 40.
  EXPECT_EQ(areaOf("Tabs").width, 150);
  EXPECT_EQ(areaOf("A").width, 50);
  EXPECT_EQ(label("A")->block().fittedSize(), 14);

  // No word shrinks below the legible size, so the tab grows to hold it there.
  label("C")->setText("Geschwindigkeitsbegrenzung");
  runFrames();
  // The preferred width is measured at the style's size of 14, so it is scaled to the legible size
  // before the margin is added.
  const float needed = label("C")->preferredSize().x * TextLabel::legibleSize / 14 + 6;
  EXPECT_GE(areaOf("C").width, needed);
  EXPECT_EQ(areaOf("A").width, 40);
  EXPECT_EQ(areaOf("Tabs").width, 80 + areaOf("C").width);
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_NEAR(label(name)->block().fittedSize(), TextLabel::legibleSize, 0.2f) << name;
  }
}

TEST_F(LayoutTest, AGroupSharesASizeAmongTextsOfOneKindAndNeverBelowTheLegibleSize) {
  const auto label = [](std::string_view row) { return Scene::find(row)->findChild("Amount")->component<TextLabel>(); };
  const auto row = [](std::string_view name, std::string_view text, int y) {
    // Doubled braces come out of fmt as single ones, so only the name, the height and the text are
    // filled in.
    return fmt::format(
        "      {}: {{UiRect: {{_anchor: BottomLeft, _size: [70, 24], _position: [0, {}]}}, children: "
        "{{Amount: {{UiRect: {{_anchor: Fill}}, TextLabel: {{_text: \"{}\", _style: {{size: 19}}}}}}}}}}\n",
        name, y, text);
  };
  show(
      "  Days:\n    UiRect: {_anchor: BottomLeft, _size: [70, 120]}\n    TextSizeGroup: {_labels: Amount}\n"
      "    children:\n" +
      row("Long", "Schatztruhenschlüssel", 0) + row("Short", "Gold", 30) + row("Number", "1000", 60));
  // The number is of another kind than the words, so it keeps its 19 while Gold shrinks along with
  // the long word.
  EXPECT_EQ(label("Number")->block().fittedSize(), 19);
  EXPECT_EQ(label("Short")->block().fittedSize(), label("Long")->block().fittedSize());
  EXPECT_EQ(label("Long")->block().fittedSize(), TextLabel::legibleSize);
  // At the legible size the word is still wider than 70, so it is broken and not shrunk further.
  EXPECT_TRUE(label("Long")->block().breaksAWord());
}

TEST_F(LayoutTest, AComponentJoinsInAndIsAskedOnlyAfterAChange) {
  show("  Row: {active: false, RowLayout: {_childWidth: Preferred, _childHeight: Preferred}}");
  const auto square = SceneObject::create("Square", Scene::find("Row"))->addComponent<Square>();
  runFrames();
  EXPECT_EQ(square->measured, 0);

  Scene::find("Row")->setActive(true);
  runFrames(10);
  EXPECT_THAT(areaOf("Square"), Covers(145, 285, 70, 70));
  // One measurement per axis. Measuring in every frame would have made many more over these ten.
  EXPECT_EQ(square->measured, 2);
  EXPECT_EQ(square->resized, 2);
}

}  // namespace
}  // namespace brisk
