/*
 * Checks which world graphics are drawn, in what order and where, by reading the vertices that
 * come out. A test spawns objects from scene text, and each call to collect() gathers them anew
 * for a 500 by 500 screen and hands back the list of one pass. The camera sits at the origin
 * without rotation, so in the world passes a vertex's z is its depth, and depthsDrawn() uses it to
 * tell graphics apart.
 */
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "Engine/Render/Sprites/DrawPasses.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;

class WorldGraphicTest : public EngineTest {
 protected:
  /// Seen from the origin along +z.
  const DrawList& collect(DrawPass pass = DrawPass::World, std::span<const Rect> coveredByUi = {}) {
    _passes.collect({.screenSize = {500, 500},
                     .viewProjection = Matrix4::perspective(60, 1, 0.1f, 100),
                     .coveredByUi = coveredByUi});
    return _passes.list(pass);
  }

  // Lists the z of the vertices in drawing order, with a run of equal values written once.
  // Graphics drawn one after the other need different depths, or they show up as one entry.
  std::vector<float> depthsDrawn(DrawPass pass = DrawPass::World, std::span<const Rect> coveredByUi = {}) {
    std::vector<float> depths;
    for (const DrawList::Vertex& vertex : collect(pass, coveredByUi).vertices()) {
      if (depths.empty() || depths.back() != vertex.position.z) depths.push_back(vertex.position.z);
    }
    return depths;
  }

 private:
  DrawPasses _passes;
};

// Raised is the farthest and still comes last, since its order of 1 outranks distance. At z = 4
// the view reaches 4 tan 30, about 2.3, to each side, which leaves out Aside at x = 30.
TEST_F(WorldGraphicTest, DrawsWhatIsActiveAndInViewFromBackToFront) {
  auto root = spawn(R"(
children:
  Near: {position: [0, 0, 5], WorldBar: {}}
  Far: {position: [0, 0, 9], WorldText: {_text: "12"}}
  Raised: {position: [0, 0, 20], WorldSprite: {_order: 1, _sprite: {asset: GlyphSprite, _glyph: A}}}
  OnTop: {position: [0, 0, 7], WorldBar: {_onTop: true}}
  Behind: {position: [0, 0, -3], WorldBar: {}}
  Aside: {position: [30, 0, 4], WorldBar: {}}
  Blank: {position: [0, 0, 3], WorldSprite: {}}
)");
  EXPECT_THAT(depthsDrawn(), ElementsAre(9, 5, 20));
  EXPECT_THAT(depthsDrawn(DrawPass::OverWorld), ElementsAre(7));

  root->findChild("Near")->setActive(false);
  root->findChild("Far")->destroyImmediately();
  EXPECT_THAT(depthsDrawn(), ElementsAre(20));
}

TEST_F(WorldGraphicTest, NothingShowsUnderTheScreenUi) {
  spawn(R"(
children:
  Middle: {position: [0, 0, 5], WorldBar: {}}
  Aside: {position: [2, 0, 6], WorldText: {_text: "12", _box: [1, 1]}}
  Low: {position: [0, -2, 5], WorldBar: {_onTop: true}}
)");
  // At z = 5 one unit covers 250 / (5 tan 30), about 86.6 pixels. Low at y = -2 thus lies at 250 -
  // 173 = 77, inside the strip that ends at 80.
  const std::vector<Rect> hud{Rect::fromMinMax({240, 240}, {260, 260}), Rect::fromMinMax({0, 0}, {500, 80})};
  EXPECT_THAT(depthsDrawn(), ElementsAre(6, 5));
  EXPECT_THAT(depthsDrawn(DrawPass::OverWorld), ElementsAre(5));
  EXPECT_THAT(depthsDrawn(DrawPass::World, hud), ElementsAre(6));
  EXPECT_THAT(depthsDrawn(DrawPass::OverWorld, hud), ElementsAre());
}

TEST_F(WorldGraphicTest, AGraphicFadesInAsItComesWithinReadingDistance) {
  spawn(R"(
children:
  Near: {position: [0, 0, 5], WorldBar: {_readableWithin: 10, _color: '#ff0000'}}
  Fading: {position: [0, 0, 9.3], WorldBar: {_readableWithin: 10, _color: '#ff0000'}}
  Far: {position: [0, 0, 12], WorldBar: {_readableWithin: 10, _color: '#ff0000'}}
)");
  EXPECT_THAT(depthsDrawn(), ElementsAre(9.3f, 5));
  const auto alphaAt = [this](float depth) {
    for (const DrawList::Vertex& vertex : collect().vertices()) {
      if (vertex.position.z == depth) return static_cast<int>(vertex.color >> 24);
    }
    // Keeps a graphic that was not drawn apart from one drawn with an alpha of 0.
    return -1;
  };
  EXPECT_EQ(alphaAt(5), 255);
  EXPECT_NEAR(alphaAt(9.3f), 255 * 0.35f, 12) << "0.7 inside the reading distance";
}

TEST_F(WorldGraphicTest, FacingTheCameraKeepsTheScaleAndDropsTheRotation) {
  spawn(R"({position: [0, 0, 5], rotation: [30, 70, 10], scale: 2,
            WorldSprite: {_faceCamera: true, _size: [2, 1], _sprite: {asset: GlyphSprite, _glyph: A}}})");
  // A size of 2 by 1 at scale 2 makes 4 by 2, so the first corner lies 2 left of the centre and 1
  // below it. Any rotation left over would move it.
  EXPECT_LT(distance(collect().vertices()[0].position, {-2, -1, 5}), 1e-4f);
}

TEST_F(WorldGraphicTest, OnTheScreenLayerAGraphicLiesWhereAndAsLargeAsTheSceneShowsIt) {
  spawn(R"({position: [1, 0, 5], scale: 2,
            WorldSprite: {_faceCamera: true, _onScreen: true, _size: [2, 1], _sprite: {asset: GlyphSprite, _glyph: A}}})");
  EXPECT_THAT(depthsDrawn(DrawPass::World), ElementsAre());
  EXPECT_THAT(depthsDrawn(DrawPass::OverWorld), ElementsAre());
  // At a distance of 5 and a view of 60 degrees, one unit covers 250 / (5 tan 30) pixels.
  const float pixelsPerUnit = 250 / (5 * std::tan(std::numbers::pi_v<float> / 6));
  const auto drawn = collect(DrawPass::Overlay).vertices();
  ASSERT_FALSE(drawn.empty());
  const Vector3 corner = drawn[0].position;
  // The centre is at x = 1 and half the width is 2, so the left edge is at -1, which is 250 - 86.6
  // = 163.4 pixels.
  EXPECT_LT(distance(corner, {250 + (1 - 2) * pixelsPerUnit, 250 - pixelsPerUnit, 0}), 0.01f);
}

}  // namespace
}  // namespace brisk
