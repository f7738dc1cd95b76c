/*
 * Tests the 2D collision world, the grid beneath it and the components that feed it. Colliders are
 * filed under the unit cells they touch, and queries pass candidates to a callback whose answer
 * ends or continues the search. A collider supplies its centre through a function, but is filed
 * anew only at a physics step, so tests move things first and then call step or run frames. One
 * test compares queries with a brute-force check; the others pin repeats, order, changes made
 * during a callback, disposal and cell arithmetic.
 */
#include <cmath>
#include <set>

#include "Code/Lib/Kit/Collision/ColliderForwarder.h"
#include "Code/Lib/Kit/Collision/GridGeometry.h"
#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Code/Lib/Kit/Collision/Physics2DBoxColliderDataImpl.h"
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Hit = const IPhysics2DBoxColliderData&;
using Ids = std::multiset<int>;

// Answering None keeps the query going, so every report is gathered. The multiset keeps repeats,
// and ids must outlive the returned callback.
auto collectInto(Ids& ids) {
  return [&ids](Hit hit) -> Option<int> {
    ids.insert(hit.id());
    return None;
  };
}

class CollisionTest : public EngineTest {
 protected:
  // The body runs before the members are destroyed, so the world still exists while the tracker
  // disposes what it holds.
  ~CollisionTest() override { tracker.dispose(); }

  Physics2DBoxColliderDataImpl addBox(Vector2 center, Vector2 size = {1, 1}) {
    Physics2DBoxColliderDataImpl box(size, {}, {}, [center] { return center; });
    world.registerCollider(box);
    return box;
  }

  Ids inBox(Vector2 center, Vector2 size = {1, 1}) const {
    Ids ids;
    world.aabbCast(center, size, collectInto(ids));
    return ids;
  }

  Ids inCircle(Vector2 center, float radius) const {
    Ids ids;
    world.circleCast(center, radius, collectInto(ids));
    return ids;
  }

  static void step() { ASync::instance().onPhysicsStep(); }

  DisposableTracker tracker;
  // The world takes the tracker on construction, so it must be declared after it.
  Physics2DInstance world{tracker};
};

/// Multiples of a quarter are exact, and make shapes touch each other and the cell borders all the time.
Vector2 quarters(int min, int max) {
  const auto x = static_cast<float>(Random::range(min * 4, max * 4));
  return Vector2(x, static_cast<float>(Random::range(min * 4, max * 4))) / 4;
}

/// How far a point lies outside a box, on each axis.
Vector2 outside(Vector2 point, Vector2 center, Vector2 size) {
  // A zero vector means inside or just touching; a point 2 right of the centre of a box of width 1
  // gives x = 1.5.
  return {std::max(0.f, std::abs(point.x - center.x) - size.x / 2),
          std::max(0.f, std::abs(point.y - center.y) - size.y / 2)};
}

TEST_F(CollisionTest, BoxAndCircleQueriesAgreeWithBruteForce) {
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    Random::seed(seed);
    std::vector<Vector2> centers(300);
    std::vector<Physics2DBoxColliderDataImpl> boxes;
    for (Vector2& center : centers) {
      center = quarters(-25, 25);
      // The function refers to an element of centers, so that vector must never reallocate; it
      // gets its full size up front, and later changes are made in place.
      world.registerCollider(boxes.emplace_back(quarters(0, 5), Vector2(), CallbackParent(), [&] { return center; }));
    }

    while (!boxes.empty()) {
      for (int query = 0; query < 30; ++query) {
        const Vector2 at = quarters(-27, 27);
        const Vector2 size = quarters(0, 6);
        std::set<int> touchingBox;
        std::set<int> touchingCircle;
        for (const auto& box : boxes) {
          // Growing the box by the query's size reduces a test of two boxes to a test of one
          // point.
          if (outside(at, box.center(), box.size() + size) == Vector2()) touchingBox.insert(box.id());
          if (outside(at, box.center(), box.size()).sqrMagnitude() <= size.x * size.x) touchingCircle.insert(box.id());
        }
        // A query may report a collider once per shared cell, so repeats are dropped before
        // comparing.
        const auto distinct = [](const Ids& ids) { return std::set<int>(ids.begin(), ids.end()); };
        ASSERT_EQ(distinct(inBox(at, size)), touchingBox) << "seed " << seed;
        ASSERT_EQ(distinct(inCircle(at, size.x)), touchingCircle) << "seed " << seed;
      }
      for (Vector2& center : centers) center += quarters(-1, 1);
      // Thirty leave per round, so 300 boxes last ten rounds. The count has to divide the total,
      // or back() would be called on an empty vector.
      for (int gone = 0; gone < 30; ++gone, boxes.pop_back()) world.unregister(boxes.back());
      // Moves take effect in the grid only here, so the next round must not query before it.
      step();
    }
  }
}

TEST_F(CollisionTest, ReportsAColliderOncePerSharedCellUntilAnswered) {
  const int id = addBox({0.5f, 0.5f}).id();
  // The box spans 0 to 1 on both axes, and the border at 1 belongs to cell 1 as well, so box and
  // query share two by two cells.
  EXPECT_THAT(inBox({0.5f, 0.5f}), ElementsAre(id, id, id, id));

  int calls = 0;
  // The first Some ends the query and becomes its result, although three more reports were due.
  EXPECT_EQ(world.aabbCast({0.5f, 0.5f}, {1, 1}, [&](Hit) { return Some::a(++calls); }), Some::a(1));
}

TEST_F(CollisionTest, AComponentDrawsTheEdgesOfItsBox) {
  struct Canvas final : DebugCanvas {
    void drawLine(Vector3 from, Vector3 to, Color) override { middles.push_back((from + to) / 2); }
    void drawCube(Vector3, Vector3, Color) override { ADD_FAILURE(); }
    void drawWireSphere(Vector3, float, Color) override { ADD_FAILURE(); }
    std::vector<Vector3> middles;
  } canvas;
  spawn<Physics2DBoxCollider>("{position: [3, 7, 5], Physics2DBoxCollider: {_size: [2, 4]}}")->drawDebugShapes(canvas);
  EXPECT_EQ(canvas.middles.size(), 12U);
  // The position's x and z place the box, which covers x 2 to 4 and z 3 to 7; its y of 7 plays no
  // part. The three middles belong to a bottom, an upright and a top edge of a shape 0.1 high.
  EXPECT_THAT(canvas.middles, testing::IsSupersetOf({Vector3(3, 0, 3), Vector3(2, 0.05f, 7), Vector3(4, 0.1f, 5)}));
}

TEST_F(CollisionTest, AComponentIsRefiledAtTheStepAndLeavesWithItsObject) {
  struct Block : ColliderOwner {};
  auto block = std::make_unique<Block>();
  const auto box = spawn<Physics2DBoxCollider>("{position: [3, 7, 5], Physics2DBoxCollider: {_offset: [0.5, -0.5]}}");
  const auto collider = box->init(*block);
  world.registerCollider(collider);
  EXPECT_THROW(world.registerCollider(collider), std::invalid_argument);
  // The offset's second number applies to z: 5 - 0.5 = 4.5.
  EXPECT_EQ(collider.center(), Vector2(3.5f, 4.5f));
  EXPECT_NE(collider, box->init(*block));

  const auto blockAt = [&](Vector2 at) {
    return world.circleCast(at, 0.1f, [](Hit hit) { return Some::opt(hit.callbackParent().as<Block>()); });
  };
  box->owner().setPosition({13, 0, 5});
  // Before the step neither place finds the block: the centre has already left the old one, and
  // the grid does not yet list it at the new one.
  EXPECT_EQ(blockAt({3.5f, 4.5f}), None);
  EXPECT_EQ(blockAt({13.5f, 4.5f}), None);
  runFrames(2);
  EXPECT_EQ(blockAt({13.5f, 4.5f}), Some::a(block.get()));

  block.reset();
  // The collider is still filed here, but its owner is gone, so the callback answers None.
  EXPECT_EQ(blockAt({13.5f, 4.5f}), None);
  box->owner().destroyImmediately();
  EXPECT_THAT(inBox({13.5f, 4.5f}), IsEmpty());
  // A query skips the collider as soon as its object is destroyed, but its id is released by the
  // step.
  step();
  EXPECT_NO_THROW(world.registerCollider(collider)) << "its id is free again";
}

TEST_F(CollisionTest, ACallbackMayChangeAndQueryTheWorld) {
  const auto first = addBox({0.5f, 0.5f});
  const auto second = addBox({0.5f, 0.5f});
  int calls = 0;
  world.aabbCast({0.5f, 0.5f}, {1, 1}, [&](Hit hit) {
    // Both colliders go during the first report, so the second must not be reported any more, nor
    // the first from its other cells. The hundred additions change the world's contents while the
    // outer query is still running.
    world.unregister(first);
    world.unregister(second);
    for (int i = 0; i < 100; ++i) addBox({9, 9});
    EXPECT_THAT(inBox(hit.center()), IsEmpty());
    ++calls;
    return Option<int>();
  });
  EXPECT_EQ(calls, 1);

  world.registerCollider(first);
  step();
  // Four reports are one per cell, so registering again left no double entries behind.
  EXPECT_EQ(inBox({0.5f, 0.5f}).count(first.id()), 4U);
}

TEST_F(CollisionTest, ADisposedWorldFindsNothingAndSaysSo) {
  const auto box = addBox({});
  int calls = 0;
  world.lineCast({-1, 0}, {1, 0}, [&](Hit) {
    tracker.dispose();
    // The callback asks to go on, yet the disposal ends the cast after this one call.
    return ++calls > 0;
  });
  EXPECT_EQ(calls, 1);

  world.unregister(box);
  EXPECT_THAT(inBox({}), IsEmpty());
  addBox({});
  EXPECT_THAT(takeErrors(), ElementsAre("Physics2DInstance is disposed", "Physics2DInstance is disposed"));
}

TEST_F(CollisionTest, ASegmentMeetsWhatItCrossesInOrder) {
  const int far = addBox({4.5f, 0.5f}, {0.2f, 0.2f}).id();
  const int near = addBox({1.5f, 0.5f}, {0.2f, 0.2f}).id();
  // This box shares a cell with the line at y = 0.5 but starts at y = 0.7, so sharing a cell is
  // not enough for a hit.
  addBox({2.5f, 0.8f}, {0.2f, 0.2f});
  const auto along = [&](Vector2 start, Vector2 end, bool goesOn) {
    std::vector<int> ids;
    world.lineCast(start, end, [&](Hit hit) {
      ids.push_back(hit.id());
      return goesOn;
    });
    return ids;
  };
  // The far box was registered first; the order follows the segment and not the registration.
  EXPECT_THAT(along({0, 0.5f}, {6, 0.5f}, true), ElementsAre(near, far));
  EXPECT_THAT(along({6, 0.45f}, {0, 0.55f}, false), ElementsAre(far));
  // The segment ends at 1.3 in the near box's cell, just short of its edge at 1.4.
  EXPECT_THAT(along({0, 0.5f}, {1.3f, 0.5f}, true), IsEmpty());
}

TEST(GridGeometryTest, ThePointsCellIsItsFloorFarOutAndInvalidOnesIncluded) {
  // The closest float below -2 must already give -3, which plain truncation would miss.
  const float below = std::nextafter(-2.f, -3.f);
  for (const float value : {0.f, -0.f, 0.5f, -0.5f, -1.f, below, 8388607.5f, -8388607.5f, 2147483520.f, -2147483648.f,
                            2147483648.f, -3e9f, 1e30f, INFINITY, -INFINITY, NAN, -1e-45f}) {
    EXPECT_EQ(floorToCell(value), math::floorToInt(value)) << value;
  }
  RandomGenerator random(1);
  for (int i = 0; i < 10'000; ++i) {
    const float value = random.range(-1e4f, 1e4f);
    ASSERT_EQ(floorToCell(value), math::floorToInt(value)) << value;
  }
}

TEST(SegmentWalkTest, VisitsTheCellsFromStartToEnd) {
  using Cells = std::vector<Vector2Int>;
  const auto cells = [](Vector2 start, Vector2 end) {
    Cells visited;
    // next() has to succeed before cell() is read, for the first cell too.
    for (SegmentWalk walk(start, end); walk.next();) visited.push_back(walk.cell());
    return visited;
  };
  EXPECT_EQ(cells({-0.2f, 0.1f}, {-0.9f, 0.9f}), (Cells{{-1, 0}}));
  // The line crosses y = 11 halfway, at x = 5.1, and only then x = 5, so it passes through (5,
  // 11). The reverse walk visits the same cells backwards.
  EXPECT_EQ(cells({5.6f, 10.9f}, {4.6f, 11.1f}), (Cells{{5, 10}, {5, 11}, {4, 11}}));
  EXPECT_EQ(cells({4.6f, 11.1f}, {5.6f, 10.9f}), (Cells{{4, 11}, {5, 11}, {5, 10}}));
  EXPECT_EQ(cells({0.5f, 1.5f}, {2, 0}).back(), Vector2Int(2, 0)) << "it ends on a corner";
  // A long segment is cut off at 9999 cells and does not run on to its end.
  EXPECT_EQ(cells({}, {20'000, 0}).size(), 9999U);
}

TEST_F(CollisionTest, AForwarderPassesOverlapsOn) {
  struct Listening : Component, CollisionListener {
    void onOverlapEnter(Handle<Collider> /*other*/) override { ++enters; }
    void onOverlapStay(Handle<Collider> /*other*/) override { ++stays; }
    int enters = 0;
    int stays = 0;
  };
  const auto listener = spawn(R"(
KillTrigger: {}
children:
  Shape: {BoxCollider: {_isTrigger: true}, ColliderForwarder: {_forwardTo: ..}})")
                            ->addComponent<Listening>();
  spawn("{RigidBody: {_isKinematic: true}, BoxCollider: {}}");
  // Several frames are needed to tell the single enter from the repeated stays.
  runFrames(6);
  EXPECT_EQ(listener->enters, 1);
  EXPECT_GT(listener->stays, 1);

  // Forwarding to its own object would never end, so this is reported as a mistake.
  EXPECT_THAT(mistakesIn("ColliderForwarder: {_forwardTo: .}"), HasSubstr("circle"));
}

}  // namespace
}  // namespace brisk
