#pragma once

#include "Code/Tank/Bosses/Boss.h"

namespace brisk::tank {

/// A formation that sweeps from side to side ahead of the tank and leaves its blocks behind, the strongest first.
class SimpleBoss final : public Boss {
 public:
  explicit SimpleBoss(const Arena& arena);

  bool isBeaten() const override { return _aliveBlocks.empty(); }
  void update() override;

 private:
  void sweep();
  void letGoWhenDue();

  RunContext& _run;
  std::vector<Block> _aliveBlocks;
  /// Those still in the formation, the strongest first.
  std::vector<Block> _held;
  /// It waits on the road until the tank is near.
  bool _goingDown = true;
  bool _goingLeft = false;
  float _lastBlockWasLetGoAt;
};

}  // namespace brisk::tank
