/*
 * Measures trails and lines by the bounds of the vertices they draw. Trails are driven or laid out
 * over several frames and must shorten, stop at their limit or vanish; a line must follow its
 * object's rotation.
 */
#include "Engine/Core/Bounds.h"
#include "Engine/Render/Effects/Line.h"
#include "Engine/Render/Effects/Trail.h"
#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

class RibbonTest : public EngineTest {
 protected:
  static Bounds drawnBounds(Ribbon& ribbon) {
    DrawList list;
    ribbon.draw(list, {});
    if (list.empty()) return {};
    // Starts at the first vertex, because bounds that began at the origin would take the origin
    // in.
    Bounds bounds{list.vertices().front().position, {}};
    for (const auto& vertex : list.vertices()) bounds.encapsulate(vertex.position);
    return bounds;
  }

  static void drive(Trail& trail, float unitsPerSecond) {
    for (int frame = 0; frame < 60; ++frame) {
      // One frame runs after each small step, so the trail sees the whole path and not just its
      // end.
      trail.owner().setPosition(trail.owner().position() + Vector3::forward() * (unitsPerSecond * frameSeconds));
      runFrames();
    }
  }
};

TEST_F(RibbonTest, ATrailIsAsLongAsItsLifetimeAndItsLimitAllow) {
  const auto trail = spawn<Trail>("Trail: {_lifetime: 0.5, _maxLength: 8, _facing: Ground}");
  drive(*trail, 4);
  // 4 units a second for 0.5 seconds leave 2 units. At 40 the lifetime would allow 20, so the
  // limit of 8 decides; standing still lets the last points expire.
  EXPECT_NEAR(drawnBounds(*trail).size.z, 2, 0.02f);
  drive(*trail, 40);
  EXPECT_NEAR(drawnBounds(*trail).size.z, 8, 0.02f);
  drive(*trail, 0);
  EXPECT_EQ(drawnBounds(*trail), Bounds{});
}

TEST_F(RibbonTest, ATrailCanBeLaidOutAndCleared) {
  const auto trail = spawn<Trail>("Trail: {_facing: Ground}");
  trail->setPositions({{0, 0, -5}, {0, 0, 0}});
  runFrames(2);
  EXPECT_NEAR(drawnBounds(*trail).size.z, 5, 0.001f);
  // Moves before clearing, so a point kept from the old place would show as a streak up to z = 9.
  trail->owner().setPosition({0, 0, 9});
  trail->clear();
  runFrames();
  EXPECT_EQ(drawnBounds(*trail), Bounds{});
}

TEST_F(RibbonTest, ALineLiesInItsObjectsSpace) {
  const auto line = spawn<Line>("rotation: [0, -90, 0]\nLine: {_startWidth: 6, _endWidth: 6, _facing: Ground}");
  line->setPositions({{100, 0, 0}, {120, 0, 0}});
  // Turning by -90 degrees about y carries local x onto world z: 100 to 120 along x becomes 100 to
  // 120 along z, centred on 110, with the width of 6 across x.
  EXPECT_LT(distance(drawnBounds(*line).center, {0, 0, 110}), 0.01f);
  EXPECT_LT(distance(drawnBounds(*line).size, {6, 0, 20}), 0.01f);
}

}  // namespace
}  // namespace brisk
