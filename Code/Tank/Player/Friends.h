#pragma once

#include <vector>

#include "Code/Tank/Guns/FireSchedule.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Scene/Handle.h"

namespace brisk::tank {

class BlockField;
class Projectiles;
class Tank;
struct RunContext;

/// The small tanks that drive along with a rifle each. They look for a lane of their own, and are lost in a crash.
class Friends {
 public:
  Friends(RunContext& run, BlockField& blocks, Projectiles& projectiles)
      : _run(run), _blocks(blocks), _projectiles(projectiles) {}

  void update();
  int count() const { return static_cast<int>(_friendInstances.size()); }

 private:
  struct Friend {
    /// Empty once it is lost.
    Handle<Tank> tank;
    FireSchedule schedule;
    float targetX;
  };

  void matchLevel();
  void drive(Friend& driver, int index) const;
  void crashIfBlocked(Friend& driver) const;
  void blowUp(Friend& driver) const;
  float chooseLane(const Friend& driver, Vector2 from) const;
  float scoreOfLane(const Friend& driver, Vector2 from, float offset) const;
  bool testIfBoxIsInFront(float offset, float front, float rayWidth, Vector2 from) const;

  RunContext& _run;
  BlockField& _blocks;
  Projectiles& _projectiles;
  std::vector<Friend> _friendInstances;
};

}  // namespace brisk::tank
