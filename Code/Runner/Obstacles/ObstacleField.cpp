/*
 * Places obstacles along the road, moves those that follow, and ends each on a touch or once it is
 * left behind. An entry's tracker holds its overlap subscription and its scene object, and is
 * itself held by the level's tracker, so the end of either cleans up both. Ending only empties the
 * entry; the next update erases it.
 */
#include "Code/Runner/Obstacles/ObstacleField.h"

#include "Code/Frame/UnitSelection.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Code/Runner/Obstacles/GenericObstacle.h"
#include "Code/Runner/Obstacles/ObstacleData.h"
#include "Code/Runner/Pace.h"
#include "Code/Runner/PlayerUnit.h"
#include "Code/Runner/Run.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"

namespace brisk::runner {
namespace {

// Runs evenly from -randomness to randomness: for 2, a roll of 0.25 gives -1. Zero leaves the
// authored value as it is.
float jitter(float randomness) { return math::lerp(-randomness, randomness, Random::value()); }

}  // namespace

ObstacleField::ObstacleField(const Run& run, const Pace& pace, const PlayerUnit& unit, const ObstacleTouch& touch)
    : _run(run), _pace(pace), _unit(unit), _touch(touch) {
  ASync::instance().onUpdate().subscribe(run.levelTracker, [this](float deltaTime) { update(deltaTime); });
}

void ObstacleField::spawn(const ObstacleData& data, float cursor) {
  const Handle<GenericObstacle> obstacle = place(data, cursor);
  if (!obstacle) return;
  obstacle->init(_run.cgid.accessoryItems);

  _spawned.push_back({obstacle, &data, cursor});
  // The overlap callback keeps this reference, so the container must not move its elements. A list
  // doesn't, whatever is added or removed around them.
  Spawned& spawned = _spawned.back();
  _run.levelTracker.track(spawned.tracker);
  destroyWith(spawned.tracker, obstacle->sceneObject());
  // Every step of an overlap is looked at, so that one which began during a pause counts afterwards.
  obstacle->onTriggerStay().subscribe(spawned.tracker,
                                      [this, &spawned](Handle<Collider> other) { onOverlap(spawned, other); });
}

Handle<GenericObstacle> ObstacleField::place(const ObstacleData& data, float cursor) const {
  const float forwards = jitter(data._offsetForwardsRandomness);
  const float sideways = jitter(data._offsetSidewaysRandomness);
  const auto spot =
      _run.road.getPositionOnRoadLine(cursor + data._offsetForwards + forwards, data._offsetSideways + sideways);
  if (!spot) return {};
  const float turn = data._rotation + jitter(data._rotationRandomness);
  const Handle<SceneObject> roadTr = _run.dfg().roadTr;
  // The road's points are local to `roadTr`, hence the transform to a world position. The turn is
  // applied within the road's heading, so 0 faces along the road.
  const auto obstacle =
      instantiate(data._template, roadTr->transformPoint(Exts::withY(spot->point, 0)),
                  Quaternion::lookRotation(Exts::withY(spot->direction, 0)) * Quaternion::euler(0, turn, 0), roadTr);
  obstacle->owner().setLocalScale(data._scale);
  return obstacle;
}

void ObstacleField::update(float deltaTime) {
  // This runs before the check below, so ended entries go even while the run is halted, and the
  // loop meets only live obstacles.
  _spawned.remove_if([](const Spawned& spawned) { return !spawned.obstacle; });
  if (!_run.isUnderWay()) return;
  const float traveled = _run.traveled();
  const FollowData::Surroundings around{_run.road, _run.dfg().roadWidth, _unit.position(), _pace.time()};
  for (Spawned& spawned : _spawned) {
    // Measured from the group's place, not the obstacle's own offset, so a group goes together:
    // with a cursor of 40 and a range of 30, once the unit is past 70.
    if (traveled > spawned.cursor + _run.dfg().rangeSee) {
      end(spawned);
    } else if (const auto& follow = spawned.obstacle->followData()) {
      follow->move(spawned.obstacle->owner(), around, deltaTime);
    }
  }
}

void ObstacleField::onOverlap(Spawned& spawned, Handle<Collider> other) const {
  if (!_run.isUnderWay() || _unit.health() <= 0 || !other->owner().componentInParents<GenericMainUnit>()) return;
  const ObstacleData& data = *spawned.data;
  if (data._destroyOnHit) {
    _touch.vanishing(*spawned.obstacle, data);
    // The touch comes first because it still needs the obstacle, which this clears.
    end(spawned);
  } else if (!(data._onlyOnce && spawned.hitOnce)) {
    spawned.hitOnce = true;
    _touch.staying(*spawned.obstacle, data);
  }
}

// Untracking comes first, so that the level's tracker doesn't keep hold of a tracker whose entry
// is about to be erased. The entry itself must stay, as callers are still looping over the list or
// running its callback.
void ObstacleField::end(Spawned& spawned) const {
  _run.levelTracker.untrack(spawned.tracker);
  spawned.tracker.dispose();
  spawned.obstacle = {};
}

}  // namespace brisk::runner
