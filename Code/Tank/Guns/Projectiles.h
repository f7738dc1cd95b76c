#pragma once

#include <vector>

#include "Code/Lib/Functional/Containers/Memo.h"
#include "Code/Lib/Functional/Option.h"
#include "Code/Tank/Blocks/SimpleBlock.h"
#include "Code/Tank/Guns/FireSchedule.h"
#include "Engine/Core/ObjectPool.h"

namespace brisk {
class SimpleProjectile;
}  // namespace brisk

namespace brisk::tank {

class BlockField;
struct RunContext;

/// Everything that was fired and still flies. Flights advance with the physics step and end with the sub-level.
class Projectiles {
 public:
  Projectiles(RunContext& run, BlockField& blocks);

  /// Fires whatever `schedule` says is due from a tank with these levels.
  void updateAttackStateMachine(const SceneObject& shooter, const UpgradeLevels& levels, FireSchedule& schedule);
  /// One shot of the gun `isMain`, or without one of a drone.
  void spawnProjectiles(Vector2 origin, Vector2 moveVectorNormalized, Option<GunTypeUpgradeType> isMain);

  int flyingCount() const { return static_cast<int>(_flights.size()); }

 private:
  using Pool = ObjectPool<Handle<SimpleProjectile>>;

  struct Flight {
    Handle<SimpleProjectile> projectile;
    Pool* pool;
    /// A drone's shot flies like a rifle's.
    GunTypeUpgradeType type;
    bool isMain;
    Vector2 origin;
    Vector2 direction;
    int ricoshetsLeft;
    float timeSpawned;
    float lifetime;
    /// It still finishes the step in which it ended.
    bool hasEnded = false;
  };

  Pool makePool(Handle<SimpleProjectile> original) const;
  void launch(const Flight& flight) const;
  void step(float deltaTime);
  void fly(Flight& flight, float deltaTime);
  void hitBlocks(Flight& flight, Vector2 from, Vector2 to);
  void moveWithinWalls(Flight& flight, Vector2 from, float stride);
  bool maybeExplode(Flight& flight, Vector2 at);
  float damageOf(const Flight& flight, float flown) const;
  void hurt(SimpleBlock::Init& block, float damage);
  void recycleEnded();

  RunContext& _run;
  BlockField& _blocks;
  Memo<Handle<SimpleProjectile>, Pool> _projectilesPools;
  std::vector<Flight> _flights;
};

}  // namespace brisk::tank
