#pragma once

#include <list>

#include "Code/Lib/Reactive/ITracker.h"
#include "Code/Runner/Obstacles/ObstacleTouch.h"
#include "Engine/Scene/Handle.h"

namespace brisk {
class Collider;
}

namespace brisk::runner {

struct Run;

/// The obstacles that are on the road now. Each lasts until a touch takes it, or its group is out of sight behind.
class ObstacleField {
 public:
  struct Spawned {
    Handle<GenericObstacle> obstacle;
    const ObstacleData* data = nullptr;
    /// Where along the road its group lies.
    float cursor = 0;
    DisposableTracker tracker{};
    bool hitOnce = false;
  };

  ObstacleField(const Run& run, const Pace& pace, const PlayerUnit& unit, const ObstacleTouch& touch);
  ObstacleField(const ObstacleField&) = delete;
  ObstacleField& operator=(const ObstacleField&) = delete;

  /// Oldest first. One that has ended stays listed, without its obstacle, until the next frame.
  const std::list<Spawned>& spawned() const { return _spawned; }

  /// Nothing appears beyond the road's end. `data` must outlive the scene.
  void spawn(const ObstacleData& data, float cursor);

 private:
  Handle<GenericObstacle> place(const ObstacleData& data, float cursor) const;
  void update(float deltaTime);
  void onOverlap(Spawned& spawned, Handle<Collider> other) const;
  void end(Spawned& spawned) const;

  const Run& _run;
  const Pace& _pace;
  const PlayerUnit& _unit;
  ObstacleTouch _touch;
  std::list<Spawned> _spawned;
};

}  // namespace brisk::runner
