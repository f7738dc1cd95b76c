/*
 * Checks geometry helpers against shapes small enough to work out by hand: curves, triangle
 * indices, sprite quads, bounds and a world-to-canvas conversion. Mesh-making components are
 * spawned from text together with a MeshRenderer, and their results are read back from that
 * renderer's mesh. Text with mistakes goes through mistakesIn instead, which gives the complaints
 * as a string to search.
 */
#include "Code/Lib/Kit/BezierCurve.h"
#include "Code/Lib/Kit/Collision/ColliderForwarder.h"
#include "Code/Lib/Kit/Meshes/DynamicMeshGenerator.h"
#include "Code/Lib/Kit/Meshes/TriangulationRules.h"
#include "Code/Lib/Kit/Meshes/Triangulator.h"
#include "Code/Lib/Kit/Meshes/WorldSprite3D.h"
#include "Code/Lib/Kit/RendererBounds.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// 100 points square.
struct BlankSprite : Sprite {
  Metrics metrics() const override { return {}; }
  Bitmap rasterise(int width, int height) const override {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  }
};

class ShapesTest : public EngineTest {
 protected:
  // Follows the renderer and its mesh without a check, so the maker's own object needs a
  // MeshRenderer that already holds a mesh.
  static const Mesh& meshOf(Handle<Component> maker) { return *maker->owner().component<MeshRenderer>()->mesh(); }

  Handle<WorldSprite3D> quad(const std::string& fields) {
    const auto made = spawn<WorldSprite3D>("{MeshRenderer: {}, WorldSprite3D: {" + fields + "}}");
    made->setSprite(&sprite);
    return made;
  }

  BlankSprite sprite;
};

TEST_F(ShapesTest, BezierCurvesAreSampledToTheirEnd) {
  std::vector<Vector2> arch{{0, 0}, {1, 2}, {2, 0}};
  // The weights at 0.5 are 0.25, 0.5 and 0.25, which gives x = 0.5 + 0.5 and y = 0.5 * 2.
  // Parameters outside 0 to 1 give the end points.
  EXPECT_EQ(BezierCurve::point2(arch, 0.5f), Vector2(1, 1));
  EXPECT_EQ(BezierCurve::point2(arch, -1), arch.front());
  EXPECT_EQ(BezierCurve::point2(arch, 2), arch.back());
  ASSERT_THAT(BezierCurve::pointList2(arch, 0.05f), SizeIs(21));
  // The list does not clamp as point2 does: steps of 0.3 reach 1.2, and x is 2t on this arch,
  // hence 2.4.
  EXPECT_NEAR(BezierCurve::pointList2(arch, 0.3f).back().x, 2.4f, 1e-5) << "the last sample lies beyond the end";
  EXPECT_THROW(BezierCurve::pointList2(arch, 0), std::invalid_argument);

  // The caller's vector is trimmed in place: 17 points stay, 18 become 16 and log the single info.
  // Equal points must give that same point back, because the weights add up to 1.
  for (const auto& [given, kept] : {std::pair(17U, 17U), {18U, 16U}}) {
    std::vector<Vector3> many(given, Vector3::one());
    EXPECT_NEAR(BezierCurve::point3(many, 0.3f).z, 1, 1e-5);
    EXPECT_THAT(many, SizeIs(kept));
  }
  EXPECT_THAT(takeInfos(), ElementsAre(HasSubstr("more than 16 control points")));
}

TEST_F(ShapesTest, TriangulationRulesGiveTheirPatterns) {
  using namespace TriangulationRules;
  EXPECT_THAT(fan(5), ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4));
  // The second triangle is 1, 3, 2 and not 1, 2, 3, so that neighbours in the strip wind the same
  // way.
  EXPECT_THAT(strip(5), ElementsAre(0, 1, 2, 1, 3, 2, 2, 3, 4));
  EXPECT_THAT(grid(4), ElementsAre(0, 1, 2, 1, 3, 2));
  // Nine vertices make 3 by 3, so 4 cells of 2 triangles, or 24 indices. A tenth completes no
  // larger square and is left out.
  EXPECT_THAT(grid(9), SizeIs(24));
  EXPECT_EQ(grid(10), grid(9));
  const std::vector<VertexData> shuffled{Vector3(1, 0, 1), Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)};
  EXPECT_THAT(convexHull(shuffled), ElementsAre(1, 3, 0, 1, 0, 2));
}

TEST_F(ShapesTest, EarClippingCoversAConcaveOutlineEitherWayRound) {
  std::vector<Vector2> outline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (int direction = 0; direction < 2; ++direction, std::reverse(outline.begin(), outline.end())) {
    std::vector<Vector2> corners;
    for (const int index : Triangulator::triangulate(outline)) corners.push_back(outline.at(index));
    ASSERT_THAT(corners, SizeIs(12));
    float clockwiseArea = 0;
    // Areas are signed, so a triangle wound the other way would lower the sum. The L shape
    // measures 2 * 2 - 1 = 3, and its 6 corners need 4 triangles.
    for (std::size_t i = 0; i < corners.size(); i += 3) clockwiseArea -= Triangulator::area({&corners[i], 3});
    EXPECT_EQ(clockwiseArea, 3);
  }
  EXPECT_THAT(Triangulator::triangulate({}), IsEmpty());
  EXPECT_THAT(Triangulator::triangulate(std::vector<Vector2>(4)), IsEmpty());
}

TEST_F(ShapesTest, AGeneratedMeshFollowsItsData) {
  const auto generator = spawn<DynamicMeshGenerator>(
      "{MeshRenderer: {}, DynamicMeshGenerator: {vertices: [[0, 0, 0], [0, 0, 1], [1, 0, 0]], triangulationMode: "
      "Fan}}");
  runFrames();
  EXPECT_THAT(meshOf(generator).triangles(), ElementsAre(0, 1, 2));
  // A change made straight to the field reaches the mesh with the next frame, while the create and
  // set calls below show at once.
  generator->vertices.emplace_back(Vector3(1, 0, -1));
  runFrames();
  EXPECT_THAT(meshOf(generator).triangles(), SizeIs(6));

  generator->createCircle({}, 1, 3);
  EXPECT_THAT(meshOf(generator).triangles(), ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 1));
  generator->createSpriteQuad({}, 2);
  EXPECT_THAT(takeInfos(), ElementsAre("No sprite assigned to create sprite quad"));
  generator->setSprite(&sprite);
  generator->createSpriteQuad({0, 1, 0}, 2);
  EXPECT_EQ(meshOf(generator).bounds(), (Bounds{{0, 1, 0}, {2, 0, 2}}));
  generator->setVertices({});
  EXPECT_THAT(meshOf(generator).positions(), IsEmpty());

  const std::string mistakes = mistakesIn("DynamicMeshGenerator: {triangles: [0, 1, 2]}");
  EXPECT_THAT(mistakes, HasSubstr("needs a MeshRenderer"));
  EXPECT_THAT(mistakes, HasSubstr("existing vertices"));
}

TEST_F(ShapesTest, SpriteQuadsAreLaidOutByTheirMode) {
  const Mesh& simple = meshOf(quad("_size: [2, 1], _renderAxis: YZ, _flipX: true"));
  // With YZ the width of 2 runs along z and the height of 1 along y. The flip swaps the u values
  // and leaves the corners in place.
  EXPECT_EQ(simple.positions(), (std::vector<Vector3>{{0, -0.5f, -1}, {0, -0.5f, 1}, {0, 0.5f, 1}, {0, 0.5f, -1}}));
  EXPECT_EQ(simple.uvs(), (std::vector<Vector2>{{1, 0}, {0, 0}, {0, 1}, {1, 1}}));

  const Mesh& sliced = meshOf(quad("_renderMode: Sliced, _size: [2, 0.4], _border: [0.5, 0.5, 0.25, 0.5]"));
  ASSERT_THAT(sliced.triangles(), SizeIs(54));
  // Vertices come in rows of 4, so number 6 is the third of the second row. Its x is 1 - 0.25, the
  // right border. Two borders of 0.5 do not fit a height of 0.4, so they shrink to 0.2 each and
  // meet at y = 0.
  EXPECT_EQ(sliced.positions()[6], Vector3(0.75f, 0, 0));
  EXPECT_EQ(sliced.uvs()[5], Vector2(0.005f, 0.005f));

  const auto tiled = quad("_renderMode: Tiled, _size: [2.5, 1], _renderAxis: XZ");
  // A width of 2.5 takes 3 tiles, which need 4 by 2 vertices, and u ends at 3.
  EXPECT_THAT(meshOf(tiled).positions(), SizeIs(8));
  EXPECT_EQ(meshOf(tiled).uvs().back(), Vector2(3, 1));
  EXPECT_EQ(tiled->owner().component<MeshRenderer>()->sharedMaterial()->mainSprite(), Handle<Sprite>(&sprite));

  // The limit holds for each axis by itself: 64 by 64 tiles pass, while 64.5 already counts as 65.
  // The suggested tile size is the size divided by 64, as in 100 / 64 = 1.5625.
  const std::pair<std::string, std::string> mistakes[] = {
      {"_tileSize: 0", "_tileSize: [0, 0] is not above 0 (allowed: above 0 on each axis)"},
      {"_renderMode: Tiled, _size: [100, 1], _tileSize: [1e-30, 1]",
       "_tileSize: [1e-30, 1] cuts the size [100, 1] into 1e+32 by 1 tiles (allowed: 64 tiles along each axis at most: "
       "[1.5625, 0.015625] or more)"},
      {"_renderMode: Tiled, _size: [64, 64.5]", "into 64 by 65 tiles"},
      {"_renderMode: Tiled, _size: [64, 64]", ""},
  };
  for (const auto& [fields, mistake] : mistakes) {
    const std::string found = mistakesIn("{MeshRenderer: {}, WorldSprite3D: {" + fields + "}}");
    if (mistake.empty())
      EXPECT_EQ(found, "") << fields;
    else
      EXPECT_THAT(found, HasSubstr(mistake)) << fields;
  }
}

TEST_F(ShapesTest, BoundsEncloseOnlyWhatIsShown) {
  const auto root =
      spawn<ColliderForwarder>("{ColliderForwarder: {_forwardTo: Body}, children: {Body: {MeshRenderer: {}}}}");
  const auto addQuad = [&](float x, const std::string& size) {
    const auto made = quad("_size: " + size);
    made->owner().setParent(root->sceneObject());
    made->owner().setPosition({x, 0, 0});
    return made->owner().component<Renderer>();
  };
  const auto combined = [&] { return Exts::combinedBounds(root->owner().componentsInChildren<Renderer>()); };
  // Body has a renderer but no mesh, and that must give None, not an empty box at the origin.
  EXPECT_EQ(combined(), None);

  addQuad(4, "2");
  addQuad(8, "2");
  root->addBoxCollider();
  // The quads span x from 3 to 5 and from 7 to 9, so the box runs from 3 to 9: centre 6, width 6.
  const Bounds both{{6, 0, 0}, {6, 2, 0}};
  EXPECT_EQ(root->owner().component<BoxCollider>()->localBounds(), both);

  // Neither the tiny quad nor the disabled one may stretch the box, though both lie well outside
  // it.
  addQuad(20, "0.001");
  addQuad(30, "2")->setEnabled(false);
  EXPECT_EQ(combined(), Some::a(both));
}

TEST_F(ShapesTest, WhatTheCameraLooksAtIsInTheMiddleOfTheCanvas) {
  const auto camera = spawn<Camera>("Camera: {}");
  const auto canvas = spawn<Canvas>("Canvas: {}");
  runFrames();
  // Canvas positions are measured from the middle, so a point straight ahead lands near zero. One
  // world unit aside must come to more than one canvas unit.
  EXPECT_LT(Exts::convertWorldToCanvasPosition({0, 0, 10}, camera, canvas).magnitude(), 0.01f);
  EXPECT_GT(Exts::convertWorldToCanvasPosition({1, 0, 10}, camera, canvas).x, 1);
}

}  // namespace
}  // namespace brisk
