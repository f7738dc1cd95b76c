/*
 * Decides where a walker's step ends by testing a circle at the wanted place and, if that is
 * blocked, along each axis alone.
 */
#include "Code/TopDownShooter/Units/Sliding.h"

#include "Code/TopDownShooter/Levels/TileVisual.h"
#include "Code/TopDownShooter/Levels/TopDownGameLevel.h"
#include "Code/TopDownShooter/Units/Arena.h"
#include "Code/TopDownShooter/Units/Fighter.h"

namespace brisk::topdown {
namespace {

constexpr float walkerRadius = 0.3F;

bool collidesWithSomething(const Arena& arena, const Fighter& walker, Vector2 at) {
  const auto stopsWalker = [&](const IPhysics2DBoxColliderData& hit) {
    const auto* other = hit.callbackParent().as<Fighter>();
    // Needs both sides to be enemies, so the player is stopped by no fighter and does not stop
    // one.
    const bool isFellowEnemy = other && other != &walker && other != arena.player && &walker != arena.player;
    return Some::opt(isFellowEnemy || hit.callbackParent().as<TileVisual::Init>(), true);
  };
  return arena.p2d.circleCast(at, walkerRadius, stopsWalker).isSome();
}

}  // namespace

Vector2 slide(const Arena& arena, const Fighter& walker, Vector2 from, Vector2 to) {
  const Vector2 wanted = arena.level->clamp(to);
  if (!collidesWithSomething(arena, walker, wanted)) return wanted;
  // Each axis is tried from the old place. From (0, 0) to (1, 1) with a wall across x = 1, x falls
  // back to 0 and y still reaches 1.
  return {collidesWithSomething(arena, walker, {wanted.x, from.y}) ? from.x : wanted.x,
          collidesWithSomething(arena, walker, {from.x, wanted.y}) ? from.y : wanted.y};
}

}  // namespace brisk::topdown
