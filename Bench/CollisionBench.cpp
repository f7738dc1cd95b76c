/*
 * Times the same work on two ways of finding boxes: the project's own collision world and Box2D's
 * dynamic tree. Each step moves 2000 boxes, brings the contestant up to date and runs 1000
 * queries. Both go through `measureSteadyState`, so a first step runs untimed and allocations are
 * reported. The cost of `Field::move` is part of both times.
 */
#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>

#include "Bench/Allocations.h"
#include "Code/Lib/Kit/Collision/GridGeometry.h"
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Application.h"

namespace brisk {
namespace {

constexpr Vector2 fieldSize{20, 200};
constexpr Vector2 boxSize{1, 1};
constexpr Vector2 querySize{2, 2};
/// Per step: 5 units a second, a unit's pace in the games.
constexpr float topSpeed = 0.1f;

struct Box {
  Vector2 center;
  Vector2 velocity;
};

/// The work that both contestants get: boxes that drift and bounce, and the places to look at.
struct Field {
  std::vector<Box> boxes = std::vector<Box>(2000);
  std::vector<Vector2> queries = std::vector<Vector2>(1000);
  // The fixed seed gives both contestants the same boxes and the same queries at each step.
  RandomGenerator random{1};

  Field() {
    for (Box& box : boxes) box = {anywhere(), random.insideUnitCircle() * topSpeed};
  }

  Vector2 anywhere() { return {random.range(0.f, fieldSize.x), random.range(0.f, fieldSize.y)}; }

  void move() {
    for (Box& box : boxes) {
      box.center += box.velocity;
      // The box turns once its centre has left the field, so it can stand outside by up to about
      // `topSpeed` before it comes back.
      if (box.center.x < 0 || box.center.x > fieldSize.x) box.velocity.x = -box.velocity.x;
      if (box.center.y < 0 || box.center.y > fieldSize.y) box.velocity.y = -box.velocity.y;
    }
    for (Vector2& query : queries) query = anywhere();
  }
};

class BoxOfField final : public IPhysics2DBoxColliderData {
 public:
  BoxOfField(int id, const Box& box) : IPhysics2DBoxColliderData(id, {}), _box(&box) {}

  Vector2 center() const override { return _box->center; }
  Vector2 size() const override { return boxSize; }
  Vector2 offset() const override { return {}; }
  bool isAlive() const override { return true; }

 private:
  // Points into `Field::boxes`, so `center` follows each move; that vector must not be resized or
  // destroyed while the collider is in use.
  const Box* _box;
};

void ourGrid(benchmark::State& state) {
  Application::start();
  const DisposableTracker tracker;
  const Physics2DInstance world(tracker);
  Field field;
  int id = 0;
  for (const Box& box : field.boxes) world.registerCollider(BoxOfField(id++, box));

  int hits = 0;
  const auto count = [&hits](const IPhysics2DBoxColliderData&) -> Option<int> {
    ++hits;
    return None;
  };
  measureSteadyState(state, [&] {
    field.move();
    ASync::instance().onPhysicsStep();
    for (const Vector2 query : field.queries) world.aabbCast(query, querySize, count);
    // Clears the count for the next step and keeps the compiler from dropping it as unused.
    benchmark::DoNotOptimize(std::exchange(hits, 0));
  });
  tracker.dispose();
  Application::quit();
}
BENCHMARK(ourGrid)->Name("boxes/ours");

b2AABB boundsOf(Vector2 center, Vector2 size) {
  return {{center.x - size.x / 2, center.y - size.y / 2}, {center.x + size.x / 2, center.y + size.y / 2}};
}

/// The tree keeps padded boxes, so its candidates still need the exact test.
struct TreeQuery {
  const b2DynamicTree& tree;
  Vector2 center;
  int hits = 0;

  bool QueryCallback(int proxy) {
    if (aabbIntersects(static_cast<Box*>(tree.GetUserData(proxy))->center, boxSize, center, querySize)) ++hits;
    // True lets the tree go on to the next candidate; false would end the query at the first.
    return true;
  }
};

void dynamicTree(benchmark::State& state) {
  b2DynamicTree tree;
  Field field;
  std::vector<int> proxies;
  proxies.reserve(field.boxes.size());
  for (Box& box : field.boxes) proxies.push_back(tree.CreateProxy(boundsOf(box.center, boxSize), &box));

  measureSteadyState(state, [&] {
    field.move();
    for (std::size_t i = 0; i < proxies.size(); ++i) {
      const Box& box = field.boxes[i];
      // The velocity is the displacement of one step; Box2D stretches the padded box along it, so
      // that later moves more often stay inside and need no reinsertion.
      tree.MoveProxy(proxies[i], boundsOf(box.center, boxSize), {box.velocity.x, box.velocity.y});
    }
    for (const Vector2 center : field.queries) {
      TreeQuery query{tree, center};
      tree.Query(&query, boundsOf(center, querySize));
      benchmark::DoNotOptimize(query.hits);
    }
  });
}
BENCHMARK(dynamicTree)->Name("boxes/box2d");

}  // namespace
}  // namespace brisk
