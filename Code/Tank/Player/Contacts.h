#pragma once

#include <vector>

#include "Code/Tank/Blocks/SimpleBlock.h"

namespace brisk::tank {

class BlockField;
class Endings;
class Upgrades;
struct RunContext;

/// What the tank itself touches: the blocks that it rams, scrapes or drills, and the gates that it drives through.
class Contacts {
 public:
  Contacts(RunContext& run, BlockField& blocks, Upgrades& upgrades, Endings& endings)
      : _run(run), _blocks(blocks), _upgrades(upgrades), _endings(endings) {}

  /// Call it in every frame and state.
  void update();

 private:
  void collide(Vector2 tank);
  void drill(Vector2 tank) const;

  RunContext& _run;
  BlockField& _blocks;
  Upgrades& _upgrades;
  Endings& _endings;
  /// Where the tank's front was in the frame before.
  float _frontZ = 0;
  std::vector<SimpleBlock::Init*> _rammed;
};

}  // namespace brisk::tank
