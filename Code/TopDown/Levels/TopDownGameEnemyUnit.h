#pragma once

#include <string_view>

#include "Code/TopDown/Levels/UnitBody.h"
#include "Code/TopDown/TopDownGameObj.h"
#include "Engine/Assets/AnyKind.h"

namespace brisk::topdown {

/// The template of an enemy, which rooms place. Its placed copies, the fighters, are `Init`s among the units.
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

}  // namespace brisk::topdown
