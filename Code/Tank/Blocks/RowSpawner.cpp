/*
 * Spawns each line of the road once, as it comes within sight. `update` works out which lines are
 * in view and refreshes the damage estimate, and `spawnRow` then makes a line the boss's, a gate
 * row or a block row. A set of spawned lines, shared by these steps, prevents repeats.
 */
#include "Code/Tank/Blocks/RowSpawner.h"

#include <algorithm>

#include "Code/Tank/Blocks/BlockField.h"
#include "Code/Tank/Blocks/RowPatterns.h"
#include "Code/Tank/Bosses/BossFight.h"
#include "Code/Tank/Run/RunContext.h"
#include "Code/Tank/Upgrades/Upgrades.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"

namespace brisk::tank {
namespace {

constexpr int framesPerEstimate = 10;
constexpr int emptyRowsInFirstMatch = 2;
/// Stands among the rows for the boss.
constexpr int bossLine = -1;
constexpr float endlessDistancePerStep = 300;
constexpr float hardnessPerLevel = 0.05f;

}  // namespace

RowSpawner::RowSpawner(RunContext& run, BlockField& blocks, Upgrades& upgrades, BossFight& boss,
                       std::function<float()> estimateDps)
    : _run(run), _blocks(blocks), _upgrades(upgrades), _boss(boss), _estimateDps(std::move(estimateDps)) {
  // This also forgets `bossLine`, so the next sub-level can have its boss.
  run.subLevel.subscribe(run.mainTracker(), [this] { _blockLinesSpawned.clear(); });
}

void RowSpawner::update() {
  const float spacing = _run.backing._blocksRowEveryXTraveled;
  // Nothing spawns nearer than the range of sight at the start. With a range of 40 and rows every
  // 5, the only line at 0 traveled is 8; at 50 traveled they are 10 to 18.
  const int first = math::toInt(std::max(_run.rangeSee(), _run.traveled()) / spacing);
  const int last = math::toInt(std::min(_run.traveled() + _run.rangeSee(), _run.backing._mapLength) / spacing);
  if (first > last) return;

  // The negative start value forces an estimate before the first row is sized.
  if (_dpsNow < 0 || Clock::frameCount() % framesPerEstimate == 0) _dpsNow = _estimateDps();
  for (int line = first; line <= last; ++line) {
    if (_run.isFirstMatch() && line < emptyRowsInFirstMatch) continue;
    if (_blockLinesSpawned.insert(line).second) spawnRow(line);
  }
}

void RowSpawner::spawnRow(int line) {
  const bool isEndless = _run.state.value().runMode() == CommonGameMode::Endless;
  // Endless mode at 600 traveled gives 1 + 600 / 300 = 3; otherwise level 10 gives 1 + 10 * 0.05 =
  // 1.5.
  const float blockNumberMulti =
      1 + (isEndless ? _run.traveled() / endlessDistancePerStep : static_cast<float>(_run.level()) * hardnessPerLevel);
  const float distance = _run.backing._blocksRowEveryXTraveled * static_cast<float>(line);

  // Past the threshold the first new line starts the boss, and later ones stay empty. Endless mode
  // has no boss.
  if (!isEndless && _run.traveled() > _run.backing.bossThreshold()) {
    if (_blockLinesSpawned.insert(bossLine).second) _boss.start(_dpsNow, blockNumberMulti);
  } else if (line % _run.backing._upgradesRowEveryXItems == 0) {
    _upgrades.spawnGateRow(distance);
  } else {
    spawnBlockRow(distance, blockNumberMulti);
  }
}

void RowSpawner::spawnBlockRow(float distance, float blockNumberMulti) {
  const int rolled = Random::range(0, rowPatternCount);
  const bool isTooDense = _run.isFirstMatch() && rolled == rowPatternCount - 1;
  const RowPattern row = rollRowPattern(isTooDense ? 0 : rolled, _run.roadWidth());

  if (row.conveyorSpeed != 0) {
    instantiate(_run.backing._conveyorBeltTemplate, _run.dfg().roadTr)->setLocalPosition({0, 0, distance});
  }
  // Announced before the loop, so that the row's first blocks are coloured against its strongest
  // too.
  _blocks.expectNumber(row.mostSeconds * _dpsNow * blockNumberMulti);
  for (const RowPattern::Cell& cell : row.cells) {
    _blocks.spawnBlock(cell.position + Vector2(0, distance), cell.seconds * _dpsNow * blockNumberMulti,
                       {row.conveyorSpeed, 0});
  }
}

}  // namespace brisk::tank
