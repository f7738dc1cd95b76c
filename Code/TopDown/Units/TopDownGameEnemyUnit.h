#pragma once

#include <string_view>

#include "Code/TopDown/TopDownGameObj.h"
#include "Code/TopDown/Units/Fighter.h"
#include "Engine/Assets/AnyKind.h"

namespace brisk::topdown {

/// The template of an enemy, and its placed copies.
class TopDownGameEnemyUnit final : public TopDownGameObj {
 public:
  class Init;

  /// Two numbers for the behaviour of one placed enemy. Rooms leave both at 0.
  struct Tuning {
    float float1 = 0;
    float float2 = 0;
  };

  /// How an enemy fights: `Hugger`, `Dasher` or `Shooter`. It holds settings only; paths and timers are the enemy's.
  class IBehaviour {
   public:
    virtual ~IBehaviour() = default;

    /// Subscribes the enemy's work for each frame of play, under its `subTracker`.
    virtual void init(Init& enemy) const = 0;

    /// What the level tool calls the two numbers of a `TopDownGameEnemyUnitEntry`.
    virtual std::string_view float1Label() const { return "Damage"; }
    virtual std::string_view float2Label() const { return "Health"; }
  };

  Handle<SceneObject> baseTransform() const { return _body._baseTransform; }
  const AnyKind<IBehaviour>& behaviour() const { return _behaviour; }

 private:
  void check(ContentCheck& check) const;

  UnitBody _body;
  /// Its health, damage and experience all grow with this.
  float _howGoodIsThisItem = 0;
  AnyKind<IBehaviour> _behaviour;
  AUTHORED_FIELDS_AFTER(TopDownGameObj, _body, nonZero(_howGoodIsThisItem), _behaviour);
};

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
