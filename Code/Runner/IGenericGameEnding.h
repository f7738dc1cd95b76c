#pragma once

#include "Code/Economy/Quantities.h"
#include "Code/Economy/RewardsSet.h"

namespace brisk {
class Line;
class RoadPoints;
class SceneObject;
}  // namespace brisk

namespace brisk::runner {

/// How a level ends.
class IGenericGameEnding {
 public:
  class Nothing;
  class ThreeTierRewards;

  virtual ~IGenericGameEnding() = default;
  /// The length of road beyond the level over which full health runs out.
  virtual float distance() const = 0;
};

/// The level is won where the road runs out.
class IGenericGameEnding::Nothing final : public IGenericGameEnding {
 public:
  float distance() const override { return 0; }
};

/// Three zones lie beyond the level. The more health the unit brings, the further it gets and the better the reward.
class IGenericGameEnding::ThreeTierRewards final : public IGenericGameEnding {
 public:
  float distance() const override { return _distanceBronze + _distanceSilver + _distanceGold; }

  bool reachesGold(float traveled, float mapLength) const;
  const RewardsSet& rewardsAt(float traveled, float mapLength) const;
  /// Each line's object stands at the start of its zone and faces along the road, with whatever hangs under it.
  void drawZones(const RoadPoints& road, float mapLength, Handle<SceneObject> roadTr) const;

 private:
  float _distanceBronze = 0;
  float _distanceSilver = 0;
  float _distanceGold = 0;
  RewardsSet _bronzeRewards;
  RewardsSet _silverRewards;
  RewardsSet _goldRewards;
  Handle<Line> _lineRendererBronze;
  Handle<Line> _lineRendererSilver;
  Handle<Line> _lineRendererGold;
  AUTHORED_FIELDS(nonZero(quantity<quantities::Distance>(_distanceBronze)),
                  nonZero(quantity<quantities::Distance>(_distanceSilver)),
                  nonZero(quantity<quantities::Distance>(_distanceGold)), _bronzeRewards, _silverRewards, _goldRewards,
                  _lineRendererBronze, _lineRendererSilver, _lineRendererGold);
};

}  // namespace brisk::runner
