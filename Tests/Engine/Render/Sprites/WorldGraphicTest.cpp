#include "Engine/Render/Sprites/DrawPasses.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;

class WorldGraphicTest : public EngineTest {
 protected:
  /// Seen from the origin along +z.
  const DrawList& collect(DrawPass pass = DrawPass::World) {
    _passes.collect({.screenSize = {500, 500}, .viewProjection = Matrix4::perspective(60, 1, 0.1f, 100)});
    return _passes.list(pass);
  }

  std::vector<float> depthsDrawn(DrawPass pass = DrawPass::World) {
    std::vector<float> depths;
    for (const DrawList::Vertex& vertex : collect(pass).vertices()) {
      if (depths.empty() || depths.back() != vertex.position.z) depths.push_back(vertex.position.z);
    }
    return depths;
  }

 private:
  DrawPasses _passes;
};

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

TEST_F(WorldGraphicTest, FacingTheCameraKeepsTheScaleAndDropsTheRotation) {
  spawn(R"({position: [0, 0, 5], rotation: [30, 70, 10], scale: 2,
            WorldSprite: {_faceCamera: true, _size: [2, 1], _sprite: {asset: GlyphSprite, _glyph: A}}})");
  EXPECT_LT(distance(collect().vertices()[0].position, {-2, -1, 5}), 1e-4f);
}

}  // namespace
}  // namespace brisk
