/*
 * Renders small scenes into an offscreen context and compares single pixels, draw statistics or
 * sprite textures with expected values. The fixture places a camera 10 units above the origin,
 * looking down, and defines a unit box called Crate whose top lies at y = 1. crate() spawns copies
 * of it, and seenAt() takes a fresh picture on each call, so changes between two calls must show
 * up. Screen size is static state and is restored afterwards.
 */
#include <fmt/core.h>

#include "Engine/Core/Screen.h"
#include "Engine/Host/OffscreenContext.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Fog.h"
#include "Engine/Render/FrameRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models/Model.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

MATCHER_P(LooksLike, expected, "") {
  // Compares red, green and blue as one distance and ignores alpha.
  const Color difference = arg - expected;
  *result_listener << arg.toHex() << " against " << expected.toHex();
  return Vector3(difference.r, difference.g, difference.b).magnitude() < 0.08f;
}

/// Looks straight down on the origin.
class FrameRendererTest : public EngineTest {
 protected:
  FrameRendererTest() {
    Screen::setSize(90, 160);
    define<Model>("{asset: Model, _shadow: true, _parts: [{shape: Box, at: [0, 0.5, 0], gloss: 0}]}", "Crate");
  }
  ~FrameRendererTest() override { Screen::setSize(Screen::defaultWidth, Screen::defaultHeight); }

  Handle<MeshRenderer> crate(const std::string& pose, const std::string& material) {
    // Doubled braces are literal ones in fmt. `pose` must not be empty, as a comma follows it, but
    // an empty `material` gives a valid empty map.
    return spawn<MeshRenderer>(
        fmt::format("{{{}, MeshRenderer: {{_model: Crate, _materials: [{{{}}}]}}}}", pose, material));
  }

  Color seenAt(Vector3 point) const {
    const Vector3 pixel = camera->worldToScreen(point);
    // Screen y counts from the bottom and picture rows from the top: on a height of 160, y = 0 is
    // read from row 159.
    return FrameRenderer::capture().colorAt(math::toInt(pixel.x), Screen::height() - 1 - math::toInt(pixel.y));
  }

  // Declared before the camera and therefore created first.
  std::optional<OffscreenContext> context{std::in_place};
  Handle<Camera> camera = spawn<Camera>("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {}}");
};

TEST_F(FrameRendererTest, UpwardFacesShowTheirColourAlsoWhenMirroredOrInANewContext) {
  crate("position: [-2, 0, 3]", "_color: '#ff5a5f'");
  // The negative scale reverses the winding of the triangles, which would hide the upward face if
  // culling did not allow for it.
  crate("position: [2, 0, -3], scale: [-1, 1, 1]", "_color: '#3d9bff'");
  for (int run = 0; run < 2; ++run) {
    // Replaces the context before each picture. In the second run the crates have already been
    // drawn in the old one, so whatever they had there must be made anew.
    context.emplace();
    EXPECT_THAT(seenAt({-2, 1, 3}), LooksLike(*Color::parse("#ff5a5f")));
    EXPECT_THAT(seenAt({2, 1, -3}), LooksLike(*Color::parse("#3d9bff")));
  }
}

TEST_F(FrameRendererTest, MaterialsColourOnlyThePaintedParts) {
  spawn(R"(
MeshRenderer:
  _materials: [{_shader: Unlit, _color: "#ff0000"}, {_color: "#0000ff"}]
  _model:
    _parts:
      - {shape: Box, at: [-2, 0, 0], paint: Main}
      - {shape: Box, paint: Trim}
      - {shape: Box, at: [2, 0, 0], color: "#00ff00"}
)");
  // The first material colours the Main part and the second the Trim part, while the part with its
  // own colour ignores both. These boxes are centred on y = 0, so their tops are at 0.5.
  EXPECT_THAT(seenAt({-2, 0.5f, 0}), LooksLike(Color::red()));
  EXPECT_THAT(seenAt({0, 0.5f, 0}), LooksLike(Color::blue()));
  EXPECT_THAT(seenAt({2, 0.5f, 0}), LooksLike(Color::green()));
}

TEST_F(FrameRendererTest, TransparentMeshesBlendFromBackToFrontAndFogCoversThem) {
  crate("position: [0, 4, 0]", "_shader: Unlit, _color: '#ff000080'");
  crate("position: [0, 2, 0]", "_shader: Unlit, _color: '#00ff0080'");
  crate("position: [0, 0, 0]", "_shader: Unlit, _color: '#0000ff'");
  // Green at half strength over blue gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25,
  // 0.25). The crates are spawned nearest first, so drawing in spawn order would not give this
  // result.
  EXPECT_THAT(seenAt({}), LooksLike(Color(0.5f, 0.25f, 0.25f)));

  Fog::setColor(Color::yellow());
  Fog::setDensity(1);
  EXPECT_THAT(seenAt({}), LooksLike(Color::yellow()));
}

TEST_F(FrameRendererTest, AWorldGraphicFadesIntoTheFogAsAModelAtItsDistanceDoes) {
  crate("position: [-2, 0, 0]", "_shader: Unlit, _color: '#ff0000'");
  spawn("{position: [2, 1, 0], WorldBar: {_size: [3, 2], _color: '#ff0000', _faceCamera: true}}");
  Fog::setColor(Color::blue());
  Fog::setDensity(0.1f);
  // Starts beyond the 9 units to both tops, so neither is tinted yet. With a start of 5 the fog's
  // share becomes (9 - 5) * 0.1 = 0.4.
  Fog::setStart(20);
  EXPECT_THAT(seenAt({-2, 1, 0}), LooksLike(Color::red()));
  EXPECT_THAT(seenAt({2, 1, 0}), LooksLike(Color::red()));

  // Both tops lie 9 units ahead of the camera: four tenths into the ramp.
  Fog::setStart(5);
  EXPECT_THAT(seenAt({-2, 1, 0}), LooksLike(Color(0.6f, 0, 0.4f)));
  EXPECT_THAT(seenAt({2, 1, 0}), LooksLike(Color(0.6f, 0, 0.4f)));
}

TEST_F(FrameRendererTest, AShadowDarkensTheGroundBesideItsCaster) {
  spawn("Ground: {_color: '#cccccc', _patternColor: '#cccccc'}");
  crate("scale: 2", "");
  // The crate's top edge at x = 1, y = 2 hides the ground up to 1 * 10 / 8 = 1.25 from this
  // camera, so x = 1.3 is just visible beside it.
  const Vector3 awayFromTheSun{1.3f, 0, 0.3f};
  EXPECT_LT(seenAt(awayFromTheSun).r, seenAt({-2.5f, 0, -4}).r - 0.1f);
}

TEST_F(FrameRendererTest, ChangesToAMeshAndItsTextureReachThePicture) {
  const auto mesh = std::make_shared<Mesh>();
  mesh->setPositions({{-3, 0, -3}, {0, 0, 3}, {3, 0, -3}});
  mesh->setTriangles({0, 1, 2});
  // Two pixels, one above the other: red in the first row, green in the second.
  const auto texture = std::make_shared<Texture>(1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
  const auto renderer = spawn<MeshRenderer>("MeshRenderer: {_materials: [{_shader: Unlit}]}");
  renderer->setMesh(mesh);
  renderer->material()->setMainTexture(texture);
  EXPECT_THAT(seenAt({}), LooksLike(Color::red()));

  // Mesh and texture have been drawn by now, so each change from here on must replace data already
  // in use. These coordinates pick the second row, the one that update() then turns blue.
  mesh->setUvs({{0, 1}, {0, 1}, {0, 1}});
  EXPECT_THAT(seenAt({}), LooksLike(Color::green()));
  texture->update(0, 1, 1, 1, std::array<std::uint8_t, 4>{0, 0, 255, 255});
  EXPECT_THAT(seenAt({}), LooksLike(Color::blue()));
  renderer->properties().setFloat(MaterialProperties::flash, 1);
  EXPECT_THAT(seenAt({}), LooksLike(Color::white()));
}

TEST_F(FrameRendererTest, CopiesShareADrawCallAndWhatIsOutOfSightCostsNothing) {
  crate("position: [0, 0, 0]", "_color: '#ff0000'");
  FrameRenderer::drawOffscreen();
  const FrameStats one = FrameRenderer::stats();

  crate("position: [1, 0, 0]", "_color: '#00ff00'");
  crate("position: [50, 0, 0]", "");
  crate("position: [0, 0, 1]", "")->setEnabled(false);
  FrameRenderer::drawOffscreen();
  // The second crate differs only in place and colour and joins the first one's draw call. The one
  // at x = 50 is out of view and the last is disabled, so just two crates' triangles are counted.
  EXPECT_EQ(FrameRenderer::stats().drawCalls, one.drawCalls);
  EXPECT_EQ(FrameRenderer::stats().triangles, 2 * one.triangles);
}

TEST_F(FrameRendererTest, AModelSpriteFitsItsSubjectOnAClearBackground) {
  const std::string icon = R"(
asset: ModelSprite
_size: 16
_color: "#ff0000"
_template: {position: [40, 5, 0], scale: 9, MeshRenderer: Crate}
)";
  const auto texture = define<Sprite>(icon)->texture();
  // Four bytes a pixel; on a square picture (width + 1) * (height / 2) is the middle of the
  // diagonal. For 16 pixels that is 17 * 8 = 136, row 8 and column 8.
  const auto centre = texture->pixels().subspan(std::size_t{4} * (texture->width() + 1) * (texture->height() / 2), 4);
  EXPECT_THAT(std::vector(centre.begin(), centre.end()),
              testing::ElementsAre(testing::Gt(150), testing::Lt(40), testing::Lt(40), 255));
  // The last byte is the alpha of the last corner pixel, which the subject must not reach.
  EXPECT_EQ(texture->pixels().back(), 0);

  // Asking for the picture without a context must not settle the sprite on an empty one: once a
  // context exists, it has to yield the same bytes as the first sprite.
  context.reset();
  const auto askedTooEarly = define<Sprite>(icon);
  EXPECT_THAT(askedTooEarly->texture()->pixels()[3], 0);
  context.emplace();
  EXPECT_TRUE(std::ranges::equal(askedTooEarly->texture()->pixels(), texture->pixels()));
}

TEST_F(FrameRendererTest, AModelMayBePaintedWithItsOwnPortrait) {
  const std::string icon = R"(
asset: ModelSprite
_size: 16
_template: {MeshRenderer: Crate}
_materials: [{_texture: Portrait}]
)";
  // The sprite's material refers to the sprite itself, so drawing it asks for the picture being
  // made. That must neither recurse without end nor leave a texture one pixel wide.
  EXPECT_GT(define<Sprite>(icon, "Portrait")->texture()->width(), 1);
}

TEST_F(FrameRendererTest, TheRoadSceneDrawsAtAnySize) {
  Content::open("Tests/Content");
  Content::loadScene("Render/Garage");
  runFrames();
  for (const auto& [width, height] : {std::pair{1, 1}, {77, 130}}) {
    // The odd width of 77 also shows that rows come without padding: 77 * 130 * 4 = 40040 bytes.
    Screen::setSize(width, height);
    EXPECT_EQ(std::ssize(FrameRenderer::capture().pixels), width * height * 4);
  }
  EXPECT_GT(FrameRenderer::stats().triangles, 1000);
}

}  // namespace
}  // namespace brisk
