/*
 * Spawns small canvases from YAML, collects what they draw and checks the colours, clips and
 * bounds that come out. The fixture's draw() collects the passes anew and hands back one pass's
 * list, which boundsOf() reduces to a rectangle. One test gives an image a sprite that records the
 * picture widths requested of it.
 */
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprites/DrawPasses.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiDrawable.h"
#include "Tests/Engine/UI/UiTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;

// A drawable that is no Image, to show that it takes its turn in the order and its group's alpha
// like the others.
struct Dot : Component, UiDrawable {
  void drawInUi(DrawList& list, const UiDrawContext& context) override {
    list.addRect({}, {1, 1}, {}, Color::green().withAlpha(context.alpha));
  }
};

class DrawingTest : public UiTest {
 protected:
  // The result refers into _passes, so read one list before the next call collects into the same
  // object.
  const DrawList& draw(DrawPass pass = DrawPass::Overlay) {
    _passes.collect({.screenSize = Screen::size()});
    return _passes.list(pass);
  }

  // Needs a list with at least one vertex, since the first seeds both corners.
  static Rect boundsOf(const DrawList& list) {
    Vector2 min = list.vertices().front().position.xy();
    Vector2 max = min;
    for (const DrawList::Vertex& vertex : list.vertices()) {
      min = componentMin(min, vertex.position.xy());
      max = componentMax(max, vertex.position.xy());
    }
    return Rect::fromMinMax(min, max);
  }

 private:
  DrawPasses _passes;
};

TEST_F(DrawingTest, FollowsTheHierarchyWithItsGroupsShadowsAndMasks) {
  show(R"(
  Faded:
    UiGroup: {_alpha: 0.2}
    children:
      Red: {Image: {_color: "#ff0000"}, UiShadow: {_effectColor: "#000000"}}
      Dot: {}
      Inactive: {active: false, Image: {}}
  Window:
    UiRect: {_anchor: BottomLeft, _size: 100}
    UiMask: {}
    children:
      Blue: {Image: {_color: "#0000ff"}}
      Outside: {UiRect: {_position: [200, 0]}, Image: {}})");
  Scene::find("Dot")->addComponent<Dot>();
  spawn("{Canvas: {_behindScene: true}, Image: {}}");

  const DrawList& list = draw();
  std::vector<std::uint32_t> colors;
  for (std::size_t i = 0; i < list.vertices().size(); i += 4) colors.push_back(list.vertices()[i].color);
  // Red sits in the lowest byte and alpha in the highest: 0.2 * 255 = 51 = 0x33. The shadow comes
  // before its own image, and Outside, wholly beyond the 100 by 100 mask, adds no vertices.
  EXPECT_THAT(colors, ElementsAre(0x33000000, 0x330000ff, 0x3300ff00, 0xffff0000));
  EXPECT_EQ(list.batches().front().clip, std::nullopt);
  EXPECT_EQ(list.batches().back().clip, Rect(0, 0, 100, 100));
  EXPECT_THAT(boundsOf(draw(DrawPass::BehindScene)), Covers(0, 0, 360, 640));
}

TEST_F(DrawingTest, AnImageCoversWhatItsTypeSays) {
  // The box is 200 by 100 and y points up. The coin stays square, centred at x = (200 - 100) / 2 =
  // 50, while a sliced image ignores _preserveAspect. A quarter filled downwards is 25 high from y
  // = 75, and a quarter turn clockwise is the upper right quadrant.
  const std::pair<const char*, Rect> cases[] = {
      {"_sprite: Showcase/Sprites/Coin, _preserveAspect: true", {50, 0, 100, 100}},
      {"_sprite: Showcase/Sprites/Panel, _type: Sliced, _preserveAspect: true", {0, 0, 200, 100}},
      {"_sprite: Showcase/Sprites/Track, _type: Filled, _fillAmount: 0.25", {0, 0, 50, 100}},
      {"_type: Filled, _fillAmount: 0.25, _fillDirection: Left", {150, 0, 50, 100}},
      {"_type: Filled, _fillAmount: 0.25, _fillDirection: Down", {0, 75, 200, 25}},
      {"_type: Filled, _fillAmount: 0.25, _fillDirection: Clockwise", {100, 50, 100, 50}},
      {"_type: Filled, _fillAmount: 0.5, _fillDirection: CounterClockwise", {0, 0, 100, 100}},
  };
  for (const auto& [yaml, area] : cases) {
    const auto canvas =
        show(std::string("  Box: {UiRect: {_anchor: BottomLeft, _size: [200, 100]}, Image: {") + yaml + "}}");
    EXPECT_THAT(boundsOf(draw()), Covers(area.x, area.y, area.width, area.height)) << yaml;
    canvas->destroyImmediately();
  }
}

/// A sprite of 20 by 10 points that notes the width of each picture asked for ahead.
class NotedSprite : public Sprite {
 public:
  Metrics metrics() const override { return {.size = {20, 10}}; }
  const std::vector<int>& widthsAsked() const { return _widths; }

 protected:
  Bitmap rasterise(int width, int height) const override { return {width, height}; }
  std::function<Bitmap()> rasteriser(int width, int height) const override {
    _widths.push_back(width);
    return [width, height] { return Bitmap{width, height}; };
  }

 private:
  mutable std::vector<int> _widths;
};

// A place that a layout resizes while it is hidden, such as a tab's grid, is shown at another size than the one that
// it was attached at: its picture is asked for again at that size as it is first shown.
TEST_F(DrawingTest, AnImageAsksAheadForItsPictureAtTheSizeThatItIsFirstShownAt) {
  show(R"(
  Tab:
    active: false
    children:
      Icon: {UiRect: {_anchor: BottomLeft, _size: [20, 10]}, Image: {}})");
  NotedSprite sprite;
  the<Image>("Icon")->setSprite(&sprite);
  runFrames();
  EXPECT_THAT(sprite.widthsAsked(), ElementsAre(20, 30)) << "and the next density up";

  the("Icon")->setSizeDelta({40, 20});
  Scene::find("Tab")->setActive(true);
  runFrames();
  // The new width is 40, and 60 is 40 * 1.5, the same step as from 20 to 30.
  EXPECT_THAT(sprite.widthsAsked(), ElementsAre(20, 30, 40, 60));
}

TEST_F(DrawingTest, AnImageKeepsItsSegmentedMaterialAlive) {
  show("  Bar: {Image: {}}");
  const auto bar = the<Image>("Bar");
  // The owner that create() returns dies with this statement, so the image must hold a share of
  // its own for the next lines to work.
  bar->setMaterial(Material::create(Shader::SegmentedBar).get());
  bar->material()->setFloat("_SegmentCount", 4);
  bar->material()->setFloat("_FillAmount", 0.6f);
  // 0.6 of 4 segments is 2.4, so three are drawn with four vertices each, the last one cut short
  // at 0.6 * 360 = 216.
  EXPECT_EQ(draw().vertices().size(), 3 * 4);
  EXPECT_THAT(boundsOf(draw()), Covers(0, 0, 216, 640));
}

}  // namespace
}  // namespace brisk
