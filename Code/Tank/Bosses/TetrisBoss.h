#pragma once

#include "Code/Tank/Bosses/Boss.h"

namespace brisk::tank {

/// Slides shapes of four blocks down the tank's own lane, ever faster and ever more often.
class TetrisBoss final : public Boss {
 public:
  explicit TetrisBoss(const Arena& arena);

  bool isBeaten() const override { return _aliveBlocks.empty() && _shapesLeft <= 0; }
  void update() override;

 private:
  void spawnShape();

  Arena _arena;
  int _shapesLeft;
  float _nextSpawnAt;
  int _spawned = 0;
  std::vector<Block> _aliveBlocks;
};

}  // namespace brisk::tank
