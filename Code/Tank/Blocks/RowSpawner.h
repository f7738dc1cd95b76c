#pragma once

#include <functional>
#include <unordered_set>

namespace brisk::tank {

class BlockField;
class BossFight;
class Upgrades;
struct RunContext;

/// Fills the road as it comes into view: with blocks, every few rows with gates, and at last with the boss.
class RowSpawner {
 public:
  RowSpawner(RunContext& run, BlockField& blocks, Upgrades& upgrades, BossFight& boss,
             std::function<float()> estimateDps);

  void update();
  /// The estimate by which blocks are sized; -1 before the first.
  float dpsNow() const { return _dpsNow; }

 private:
  void spawnRow(int line);
  void spawnBlockRow(float distance, float blockNumberMulti);

  RunContext& _run;
  BlockField& _blocks;
  Upgrades& _upgrades;
  BossFight& _boss;
  std::function<float()> _estimateDps;
  float _dpsNow = -1;
  std::unordered_set<int> _blockLinesSpawned;
};

}  // namespace brisk::tank
