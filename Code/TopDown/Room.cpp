/*
 * Builds a layout under one root object and takes it down when the sub-level's tracker ends. The
 * constructor publishes the layout, fills the cells, and only then wires the gates, which watch
 * the arena's list of living enemies. Once that list is empty a gate opens and checks at intervals
 * whether the player stands near it.
 */
#include "Code/TopDown/Room.h"

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Code/TopDown/Levels/ExtraObjectVisual.h"
#include "Code/TopDown/Levels/TileVisual.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/TopDownGameEnemyUnitInit.h"
#include "Engine/Assets/Instantiate.h"

namespace brisk::topdown {
namespace {

constexpr float gateCheckSeconds = 0.2F;
constexpr float gateReach = 1;

}  // namespace

Room::Room(const Plan& plan, Arena& arena, const ITracker& subLevelTracker)
    : _arena(arena), _tracker(subLevelTracker), _root(SceneObject::create("Room", plan.parent)) {
  // The gates end first, or they would open as the enemies leave.
  const DisposableTracker gatesTracker;
  _tracker.track(gatesTracker);

  // Set before any cell is built, so that the arena handed to the enemies already holds this
  // layout.
  TopDownGameLevel::currentInstance = arena.level = plan.layout;
  for (int index = 0; index < std::ssize(plan.layout->tiles()); ++index) {
    if (const auto& entry = plan.layout->tiles()[index]) build(*entry, grid::cellAt(index), plan.mainHealthThreshold);
  }
  if (plan.background) instantiate(plan.background, Vector3::zero(), Quaternion::identity(), _root);
  // Gates wait until every cell is built: wired earlier, one could find no living enemy yet and
  // open.
  for (const auto gate : _gates) openWhenCleared(gate, plan.onGateReached, gatesTracker);

  // Captures the arena and the root but not the room, and comes after the instances in the
  // tracker. The root may already be gone by then, hence the test.
  _tracker.track([&arena, root = _root] {
    TopDownGameLevel::currentInstance = arena.level = {};
    if (!root) return;
    root->setActive(false);
    root->destroy();
  });
}

std::vector<Vector2> Room::gatePositions() const {
  std::vector<Vector2> positions;
  positions.reserve(_gates.size());
  for (const auto gate : _gates) positions.push_back(gate->owner().position().xz());
  return positions;
}

template <class T>
Handle<T> Room::place(Handle<T> original, Vector2Int cell) const {
  const Handle<T> copy = instantiate(original, Exts::withY(grid::centerOf(cell), 0), Quaternion::identity(), _root);
  // Sets the copy's local scale to one, whatever scale the original has.
  copy->owner().setLocalScale(Vector3::one());
  return copy;
}

// One cell may hold a tile, an extra object and an enemy at once, and each is built only if the
// entry names it. The same rotation serves the object and the enemy.
void Room::build(const TileEntry& entry, Vector2Int cell, float mainHealthThreshold) {
  const Vector3 turn(0, entry.extraObjectRotation(), 0);
  if (entry.template_()) {
    _instances.push_back(
        std::make_unique<TileVisual::Init>(place(entry.template_(), cell), _arena.p2d, _tracker, cell));
  }
  if (entry.extraObject()) {
    const auto object = place(entry.extraObject(), cell);
    object->owner().setLocalEulerAngles(turn);
    _instances.push_back(std::make_unique<ExtraObjectVisual::Init>(object, _arena.p2d, _tracker));
    if (const auto gate = object->endGateTween()) _gates.push_back(*gate);
  }
  if (entry.enemyUnitEntry()) {
    const auto enemy = place(entry.enemyUnitEntry(), cell);
    // Turns only the model, so the enemy's own object keeps the identity rotation from `place`.
    enemy->baseTransform()->setLocalEulerAngles(turn);
    // Each enemy has a tracker of its own within the sub-level's, so one can end without the
    // others.
    const DisposableTracker life;
    _tracker.track(life);
    _instances.push_back(std::make_unique<TopDownGameEnemyUnit::Init>(
        enemy, _arena, life, grid::indexOf(cell), TopDownGameEnemyUnit::Tuning(), mainHealthThreshold));
  }
}

void Room::openWhenCleared(Handle<VornetManagerV2> gate, const Closure<void()>& onReached,
                           const ITracker& tracker) const {
  // The gate's position is read once, here. The closure holds no pointer to the room, since
  // `onReached` may free it.
  const auto checkPlayer = [&arena = _arena, at = gate->owner().position().xz(), onReached] {
    if (distance(arena.player->position(), at) < gateReach) onReached();
  };
  _arena.allAliveEnemiesInLevel.map(&ReadOnlyList<Fighter*>::empty)
      .subscribeWithSubTracker(tracker, [gate, checkPlayer](bool sublevelEnded, const ITracker& whileSo) {
        // Resetting comes first in both cases, so a gate is shut while enemies live and opens from
        // its start.
        gate->manager().stopAndResetToStart();
        if (!sublevelEnded) return;
        gate->manager().play();
        // `whileSo` bounds the checks to the time the room stays cleared.
        ASync::everyXSeconds(gateCheckSeconds).subscribe(whileSo, checkPlayer);
      });
}

}  // namespace brisk::topdown
