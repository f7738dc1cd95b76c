#pragma once

#include <cstdint>

#include "Code/Economy/Quantities.h"
#include "Code/Economy/RewardsSet.h"
#include "Engine/Core/Vector3.h"

namespace brisk::runner {

class GenericObstacle;

/// One obstacle of a rule's group: where it stands, and what touching it does.
struct ObstacleData {
  /// For a designer to tell the obstacles of a group apart.
  std::uint32_t hashCode() const;

  Handle<GenericObstacle> _template;
  /// Ahead of the group's place, and to the left of the centre line. Each randomness adds up to that much either way.
  float _offsetForwards = 0;
  float _offsetSideways = 0;
  float _offsetForwardsRandomness = 0;
  float _offsetSidewaysRandomness = 0;
  Vector3 _scale = Vector3::one();
  /// Degrees from the road's direction.
  float _rotation = 0;
  float _rotationRandomness = 0;

  int _addToGainedSoftCurrency = 0;
  float _addToHealthValue = 0;
  float _addToCameraSpeed = 0;
  float _addJumpBoostTime = 0;
  /// One that stays acts on every physics step of a touch, unless `_onlyOnce`.
  bool _destroyOnHit = false;
  bool _onlyOnce = false;
  RewardsSet _rewardsToGive;
  AUTHORED_FIELDS(_template, _offsetForwards, _offsetSideways, _offsetForwardsRandomness, _offsetSidewaysRandomness,
                  _scale, _rotation, _rotationRandomness, _addToGainedSoftCurrency, _addToHealthValue,
                  quantity<quantities::SpeedChange>(_addToCameraSpeed),
                  quantity<quantities::Seconds>(_addJumpBoostTime), _destroyOnHit, _onlyOnce, _rewardsToGive);
};

}  // namespace brisk::runner
