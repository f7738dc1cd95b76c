#include "Code/TopDown/Units/Sliding.h"

#include "Code/TopDown/Levels/TileVisual.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Fighter.h"

namespace brisk::topdown {
namespace {

constexpr float walkerRadius = 0.3F;
/// How finely the way round a corner is looked for. A walker whose centre is past the corner's edge is grazing it, so
/// the way round is never further off than the walker's radius.
constexpr float nudgeStep = 0.05F;
constexpr int nudgeTries = 6;

bool collidesWithSomething(const Arena& arena, const Fighter& walker, Vector2 at) {
  const auto stopsWalker = [&](const IPhysics2DBoxColliderData& hit) {
    const auto* other = hit.callbackParent().as<Fighter>();
    const bool isFellowEnemy = other && other != &walker && other != arena.player && &walker != arena.player;
    return Some::opt(isFellowEnemy || hit.callbackParent().as<TileVisual::Init>(), true);
  };
  return arena.p2d.circleCast(at, walkerRadius, stopsWalker).isSome();
}

/// Where a step to `wanted` that was stopped along `axis` can turn aside instead, or `from` when no near way round is
/// free. The step's own part across does not count: the way round is looked for from straight ahead.
Vector2 nudged(const Arena& arena, const Fighter& walker, Vector2 from, Vector2 wanted, int axis) {
  const int across = 1 - axis;
  const float stride = std::abs(wanted[axis] - from[axis]);
  for (int k = 1; k <= nudgeTries; ++k) {
    for (const float side : {-1.0F, 1.0F}) {
      Vector2 past = wanted;
      past[across] = from[across] + side * nudgeStep * static_cast<float>(k);
      if (collidesWithSomething(arena, walker, arena.level->clamp(past))) continue;
      Vector2 aside = from;
      aside[across] = from[across] + side * std::min(stride, nudgeStep * static_cast<float>(k));
      aside = arena.level->clamp(aside);
      if (!collidesWithSomething(arena, walker, aside)) return aside;
    }
  }
  return from;
}

}  // namespace

Vector2 slide(const Arena& arena, const Fighter& walker, Vector2 from, Vector2 to) {
  const Vector2 wanted = arena.level->clamp(to);
  if (!collidesWithSomething(arena, walker, wanted)) return wanted;
  return {collidesWithSomething(arena, walker, {wanted.x, from.y}) ? from.x : wanted.x,
          collidesWithSomething(arena, walker, {from.x, wanted.y}) ? from.y : wanted.y};
}

Vector2 slideRoundCorners(const Arena& arena, const Fighter& walker, Vector2 from, Vector2 to) {
  const Vector2 slid = slide(arena, walker, from, to);
  const Vector2 wanted = arena.level->clamp(to);
  const Vector2 step = wanted - from;
  const int axis = std::abs(step.y) >= std::abs(step.x) ? 1 : 0;
  // Only a step that is mostly along one axis and stopped on it turns aside; a step at 45 degrees has no axis to keep.
  if (step[axis] == 0 || slid[axis] != from[axis] || std::abs(step[1 - axis]) >= std::abs(step[axis])) return slid;
  const Vector2 aside = nudged(arena, walker, from, wanted, axis);
  return aside == from ? slid : aside;
}

}  // namespace brisk::topdown
