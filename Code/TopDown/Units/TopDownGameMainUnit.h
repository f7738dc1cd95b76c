#pragma once

#include "Code/Economy/IMainUnitData.h"
#include "Code/Economy/Quantities.h"
#include "Code/Frame/UpgradeType.h"
#include "Code/TopDown/Units/Fighter.h"

namespace brisk {
class WorldSprite;
}

namespace brisk::topdown {

/// The template of a hero, and its placed copy.
class TopDownGameMainUnit final : public IMainUnitDataOf<brisk::UpgradeType> {
 public:
  class Init;

  /// How a hero attacks. `Shooter` is the only way.
  class IBehaviour {
   public:
    virtual ~IBehaviour() = default;

    /// Subscribes the hero's work for each frame of play under `entityTracker`.
    virtual void init(Init& unit, const ITracker& entityTracker) const = 0;
  };

  float moveSpeed() const { return _moveSpeed; }
  ReadOnlyList<brisk::UpgradeType> upgradesToGiveOnStart() const override { return {}; }

 private:
  // Heroes wear no trails.
  void setupTrail(Handle<TrailItem> /*trail*/) override {}
  Vector3 getSetupTrailOffset(Vector3 /*position*/) const override { return Vector3::zero(); }

  float _moveSpeed = 5;
  UnitBody _body;
  /// Shows which way the hero runs.
  Handle<WorldSprite> _pointerRenderer;
  AnyKind<IBehaviour> _behaviour;
  AUTHORED_FIELDS_AFTER(IMainUnitData, quantity<quantities::Speed>(_moveSpeed), _body, mayBeUnset(_pointerRenderer),
                        _behaviour);
};

/// The live hero.
class TopDownGameMainUnit::Init final : public Fighter {
 public:
  /// It is the arena's player until the next one is made. `tracker` must end before it is freed.
  Init(Handle<TopDownGameMainUnit> backing, float extraHealth, Arena& arena, float mainHealthThreshold,
       const ITracker& tracker);

  using Fighter::arena;
  Handle<TopDownGameMainUnit> backing() const { return _backing; }
  /// What its health and damage are multiples of.
  float strength() const { return _strength; }
  /// Where it runs or aims, of length 1. Zero at first.
  const IRxRef<Vector2>& facing() const { return _facing; }
  /// True until a moment after it has stopped.
  bool isMoving() const { return _isMoving; }

  /// For each frame of play.
  void update(Vector2 velocity);
  void restoreHealth() const { setHealth(maxHealth()); }

 private:
  Handle<TopDownGameMainUnit> _backing;
  float _strength;
  IRxRef<Vector2> _facing = RxRef<Vector2>(Vector2());
  bool _isMoving = false;
  float _lastHadFacing = -math::infinity;
};

}  // namespace brisk::topdown
