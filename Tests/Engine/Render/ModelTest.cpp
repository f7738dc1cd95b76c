/*
 * Builds models from short part descriptions and checks the resulting meshes by volume, normals,
 * bounds, triangle counts and shadow casters, along with the messages for bad descriptions.
 * modelOf() wraps the parts into a model's text and meshOf() loads that and returns its mesh. The
 * last test uses Mesh directly and needs no engine.
 */
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Models/Model.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::HasSubstr;

class ModelTest : public EngineTest {
 protected:
  static std::string modelOf(const std::string& parts) { return "{asset: Model, _parts: [" + parts + "]}"; }
  const Mesh& meshOf(const std::string& parts) { return *define<Model>(modelOf(parts))->mesh(); }
};

/// Comes out right only for a closed surface whose triangles all face outward, hence the distant apex.
float volumeOf(const Mesh& mesh) {
  // Each triangle forms a tetrahedron with this apex, counted with a sign, and for a closed
  // surface the parts outside cancel out. A triangle whose plane passes through the apex would
  // count as 0, so with the origin as apex a missing face there could go unnoticed.
  const auto corner = [&](std::size_t i) { return mesh.positions()[mesh.triangles()[i]] - Vector3(7, 5, 9); };
  float volume = 0;
  for (std::size_t i = 0; i < mesh.triangles().size(); i += 3) {
    volume += dot(corner(i), cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

TEST_F(ModelTest, PrimitivesAreClosedAndHaveTheirVolume) {
  constexpr float pi = math::pi;
  // Volumes follow from plain geometry. A radius of 5 on a box of size 2 can only round it to a
  // sphere of radius 1. Tapering x to 0 halves 2 * 3 * 2 to 6, and leaning changes nothing.
  // Mirroring over X and Z makes four unit boxes. The torus has a ring radius of 2 and a tube
  // radius of 0.5, so 2 * pi * pi * 2 * 0.25.
  const std::vector<std::pair<std::string, float>> cases{
      {"shape: Box, size: [1, 2, 3], radius: 0", 6},
      {"shape: Box, size: 2, radius: 5", 4 * pi / 3},
      {"shape: Box, size: [2, 3, 2], radius: 0, taper: [0, 1], lean: [1, 1]", 6},
      {"shape: Box, radius: 0, at: [2, 0, 2], mirror: XZ", 4},
      {"shape: Wedge, size: [1, 2, 3], radius: 0", 3},
      {"shape: Sphere, size: [2, 4, 2]", 8 * pi / 3},
      {"shape: Cylinder, size: [2, 3, 4], radius: 0.02", 6 * pi},
      {"shape: Cone, size: [2, 3, 2], radius: 0", pi},
      {"shape: Capsule, size: [2, 4, 2]", 2 * pi + 4 * pi / 3},
      {"shape: Torus, size: [5, 1, 5]", pi * pi},
      {"shape: Lathe, radius: 0.02, points: [[1, 2], [1, 1], [2, 1], [2, 0]]", 5 * pi},
      {"shape: Extrusion, radius: 0.02, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]]", 5},
  };
  for (const auto& [part, volume] : cases) {
    // Enough sides and steps to bring the round shapes within the one percent allowed below.
    const Mesh& mesh = meshOf("{sides: 64, steps: 12, " + part + "}");
    EXPECT_NEAR(volumeOf(mesh), volume, volume * 0.01f) << part;
    for (const Vector3 normal : mesh.normals()) ASSERT_NEAR(normal.magnitude(), 1, 1e-3f) << part;
  }
}

TEST_F(ModelTest, IncludedModelsArePlacedAndBringTheirShadows) {
  define<Model>("{asset: Model, _shadow: true, _parts: [{shape: Box, at: [0, 0.5, 0]}]}", "Crate");
  const std::string row = "[{at: [0, 0, 1], parts: [{model: Crate, scale: 2, repeat: {count: 3, step: [3, 0, 0]}}]}]";

  const auto separate = define<Model>("{asset: Model, _parts: " + row + "}");
  // Scale 2 makes each crate span -1 to 1 in x and z and 0 to 2 in y. The group shifts z by 1, and
  // the copies stand at x = 0, 3 and 6, so the last one ends at 7.
  EXPECT_LT(distance(separate->mesh()->bounds().min(), {-1, 0, 0}), 1e-4f);
  EXPECT_LT(distance(separate->mesh()->bounds().max(), {7, 2, 2}), 1e-4f);
  ASSERT_EQ(separate->shadowCasters().size(), 3);
  EXPECT_LT(distance(separate->shadowCasters()[2].center, {6, 1, 1}), 1e-4f);

  // With a shadow of its own, the outer model casts one for the whole row instead of passing on
  // the three of its crates.
  EXPECT_EQ(define<Model>("{asset: Model, _shadow: true, _parts: " + row + "}")->shadowCasters().size(), 1);
}

TEST_F(ModelTest, OnlyTrianglesThatAreBuriedInAnotherPrimitiveAreLeftOut) {
  const std::string small = "{shape: Box, radius: 0, size: 0.5}, ";
  const auto count = [&](const std::string& parts) { return meshOf(parts).triangles().size() / 3; };
  // The small box has 12 triangles and reaches 0.25 from the origin. A unit box at x = 0.5 buries
  // just its right face, leaving 10, since sides that are only partly inside stay whole. At 0.75
  // the faces merely touch, the torus has the box in its hole, and a plane has no inside, so all
  // 12 remain.
  const std::vector<std::pair<std::string, std::size_t>> keptOfTheSmallBox{
      {"{shape: Sphere, size: 2}", 0},
      {"{shape: Box, radius: 0, at: [0.5, 0, 0]}", 10},
      {"{shape: Box, radius: 0, at: [-0.5, 0, 0], mirror: X}", 8},
      {"{shape: Box, radius: 0, at: [0.75, 0, 0]}", 12},
      {"{shape: Torus, size: [4, 1, 4]}", 12},
      {"{shape: Plane, size: 4, at: [0, 0.25, 0]}", 12},
  };
  // Subtracting the other shape's own count leaves the triangles kept of the small box.
  for (const auto& [other, kept] : keptOfTheSmallBox) EXPECT_EQ(count(small + other) - count(other), kept) << other;
}

TEST_F(ModelTest, MistakesStopTheLoad) {
  EXPECT_THAT(mistakesIn(modelOf("{at: [0, 1, 0]}")), HasSubstr("one of shape, parts and model"));
  EXPECT_THAT(mistakesIn(modelOf("{parts: [{shape: Box, size: [1, 0, 1]}]}")), HasSubstr("above 0"));
  EXPECT_THAT(mistakesIn(modelOf("{shape: Lathe}")), HasSubstr("two points"));
  EXPECT_THAT(mistakesIn(modelOf("{parts: [{model: Broken}]}")), HasSubstr("includes itself"));
}

TEST(MeshTest, NeverKeepsAnIndexWithoutAVertex) {
  Mesh mesh;
  mesh.setPositions({{0, 0, 0}, {0, 0, 1}, {0, 1, 0}});
  // Three vertices allow indices 0 to 2, and the next call fails because two indices make no whole
  // triangle.
  EXPECT_THROW(mesh.setTriangles({0, 1, 3}), std::invalid_argument);
  EXPECT_THROW(mesh.setTriangles({0, 1}), std::invalid_argument);
  mesh.setTriangles({0, 1, 2});
  mesh.recalculateNormals();
  // Edges (0, 0, 1) and (0, 1, 0) have the cross product (-1, 0, 0), which is left.
  EXPECT_EQ(mesh.normals()[0], Vector3::left());
  // Leaves one vertex, so the old indices 1 and 2 would point past the end; the triangles are
  // dropped instead.
  mesh.setPositions({{0, 0, 0}});
  EXPECT_TRUE(mesh.triangles().empty());
}

}  // namespace
}  // namespace brisk
