#pragma once

#include "Code/TopDown/Levels/TopDownGameEnemyUnit.h"
#include "Code/TopDown/Units/Fighter.h"

namespace brisk::topdown {

/// A live enemy. When it dies its object stays, with the model hidden, until the sub-level ends.
class TopDownGameEnemyUnit::Init final : public Fighter {
 public:
  /// `entityIdx` is the index of its cell. `subTracker` is its life: it disposes that to die.
  Init(Handle<TopDownGameEnemyUnit> backing, Arena& arena, const DisposableTracker& subTracker, int entityIdx,
       Tuning tuning, float mainHealthThreshold);

  using Fighter::arena;
  const ITracker& subTracker() const { return _subTracker; }
  int entityIdx() const { return _entityIdx; }
  Tuning tuning() const { return _tuning; }
  /// For one who hits every `interval` seconds.
  float hitDamage(float interval) const;

  /// Turns toward `facing`, unless that is too short to tell.
  void update(Vector2 facing = {});

 private:
  void onKilled() override;

  Handle<TopDownGameEnemyUnit> _backing;
  DisposableTracker _subTracker;
  int _entityIdx;
  Tuning _tuning;
};

}  // namespace brisk::topdown
