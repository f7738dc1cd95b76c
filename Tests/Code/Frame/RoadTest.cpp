/*
 * These tests check the road from its line to its solid surface. `RoadPoints` turns a distance and
 * a sideways offset into a place, and `RoadMeshGen::setup` builds child pieces from such a line,
 * which the tests then probe with rays and by reading the vertices. Both parts share the line's
 * geometry, so the first test settles distances and normals before the others rely on them.
 */
#include "Code/Frame/RoadMeshGen.h"
#include "Code/Frame/RoadPoints.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

class RoadTest : public EngineTest {
 protected:
  Handle<RoadMeshGen> road = spawn<RoadMeshGen>("RoadMeshGen: {_roadMaterial: {_shader: Lit}, _meshParent: .}");

  std::shared_ptr<Mesh> piece(int index) const { return road->owner().child(index)->component<MeshRenderer>()->mesh(); }
  // The ray starts at height 1 and goes straight down, so a point counts as paved when anything
  // solid lies below it.
  static bool isPavedAt(Vector2 point) {
    return Physics::raycast({{point.x, 1, point.y}, Vector3::down()}).has_value();
  }
};

TEST_F(RoadTest, FindsPositionsOnlyWithinTheRoad) {
  // The repeated point makes a stretch of length 0: the total is 10 + 0 + 5 = 15, and the normal
  // there must be zero instead of a division by zero.
  const RoadPoints line({{0, 0}, {10, 0}, {10, 0}, {10, 5}});
  EXPECT_EQ(line.totalRoadLength(), 15);
  EXPECT_FALSE(line.getPositionOnRoadLine(-0.1F, 0));
  EXPECT_FALSE(line.getPositionOnRoadLine(15.1F, 0));
  EXPECT_EQ(line.getPositionOnRoadLine(0, 0)->point, Vector2(0, 0));
  EXPECT_EQ(line.getPositionOnRoadLine(5, 2)->point, Vector2(5, 2));
  EXPECT_EQ(line.getPositionOnRoadLine(10, 0)->direction, Vector2(1, 0));
  // A positive offset lies to the left of the direction. The last stretch runs along +y, so offset
  // 1 at its end (10, 5) gives (9, 5).
  EXPECT_EQ(line.getPositionOnRoadLine(15, 1)->point, Vector2(9, 5));
  EXPECT_EQ(line.roadPoints()[2].normal, Vector2::zero());

  EXPECT_FALSE(RoadPoints({Vector2(3, 4)}).getPositionOnRoadLine(0, 0));
  EXPECT_THROW(RoadPoints(ReadOnlyList<Vector2>()), std::out_of_range);
}

TEST_F(RoadTest, TheSurfaceIsSolidAroundBendsAndBeyondBothEnds) {
  const RoadPoints line({{0, 0}, {0, 20}, {20, 20}, {40, 40}});
  road->setup({}, 0, 4, line);
  ASSERT_EQ(road->owner().childCount(), 5);

  // The loop ends by itself when the distance passes the end of the line and no position is
  // returned.
  for (int step = 0; const auto at = line.getPositionOnRoadLine(static_cast<float>(step) * 0.37F, 0); ++step) {
    EXPECT_TRUE(isPavedAt(at->point + at->normal * 0.9F)) << step;
    EXPECT_TRUE(isPavedAt(at->point - at->normal * 0.9F)) << step;
  }
  // These points lie 45 before the start and about 42 beyond the end, so the surface must run on
  // past the line. The third is 2.5 beside the first stretch and must stay empty.
  EXPECT_TRUE(isPavedAt({0.1F, -45}));
  EXPECT_TRUE(isPavedAt({70.1F, 70}));
  EXPECT_FALSE(isPavedAt({2.5F, 10}));
  for (const Vector3 normal : piece(1)->normals()) EXPECT_GT(normal.y, 0.99F);
  EXPECT_FLOAT_EQ(piece(1)->uvs().front().y, 50.0F / 2 + 4);

  road->clear();
  runFrames();
  EXPECT_EQ(road->owner().childCount(), 0);
}

TEST_F(RoadTest, ACornerWhoseEdgesNeverMeetStaysAtTheRoad) {
  // The three points are in one straight line, so the edges of both stretches are parallel and
  // have no single crossing. The ends of the first stretch are about 14.1 from its middle (110,
  // 110), so 18 leaves room for the width, while a vertex dropped at the origin would be about 155
  // away.
  road->setup({}, 0, 4, RoadPoints({{100, 100}, {120, 120}, {140, 140}}));
  for (const Vector3 vertex : piece(1)->positions()) EXPECT_LT(distance(vertex.xz(), {110, 110}), 18);
}

}  // namespace
}  // namespace brisk
