/*
 * Moves a cursor along the road and fills the stretch in sight with obstacle groups. `plan` draws
 * one of the rules that `candidates` lets through, hands its obstacles to the callback and sets
 * the cursor behind the group. The cursor, the previous rule and the record of spawns outlive the
 * call, so each choice narrows the next.
 */
#include "Code/Runner/Obstacles/SpawnPlanner.h"

#include <algorithm>

#include "Code/Lib/Functional/Exts/RandomChoice.h"

namespace brisk::runner {
namespace {

constexpr float endlessLimit = 999999;
constexpr float groupClearance = 0.5F;
constexpr float levelEndTolerance = 2;

}  // namespace

// The cursor reads `_settings`, as the parameter is already moved from; `_settings` must therefore
// stay declared before `_cursor`.
SpawnPlanner::SpawnPlanner(Settings settings)
    : _settings(std::move(settings)), _cursor(_settings.startingOffset * (_settings.level == 0 ? 2.F : 1.F)) {}

float SpawnPlanner::cursorAfter(float cursor, const ObstaclesEntry& rule, float gap) {
  return cursor + gap + rule.depth() + groupClearance;
}

void SpawnPlanner::plan(const Moment& now, const Spawn& spawn) {
  const float limit = now.mode == CommonGameMode::Endless ? endlessLimit : _settings.mapLength;
  while (_cursor < std::min(limit, now.traveled + now.rangeSee)) {
    const auto picked =
        Exts::randomWeightedSafe(candidates(now), [](Handle<ObstaclesEntry> rule) { return rule->weightToRoll(); });
    if (!picked) {
      _cursor += 1;
      return;
    }
    _previousRule = *picked;
    const ObstaclesEntry& rule = **picked;
    // Records where the group ends, not where it starts.
    _obstaclesWereSpawnedAt[*picked].push_back(_cursor + rule.depth());
    for (const ObstacleData& obstacle : rule.obstacles()) spawn(obstacle, _cursor);
    // From 10, with a gap of 4 and a depth of 3, the next group lies at 17.5.
    _cursor = cursorAfter(_cursor, rule, _settings.gap);
  }
}

std::vector<Handle<ObstaclesEntry>> SpawnPlanner::candidates(const Moment& now) {
  const bool isLevel = now.mode == CommonGameMode::Level;
  const ObstaclesEntry::Situation situation{
      .level = Some::opt(isLevel, _settings.level),
      .cursor = _cursor,
      .traveled = now.traveled,
      .healthPercentage = now.healthPercentage,
      .speed = now.speed,
      .difficulty = DifficultyWindow::of(now.mode, _settings.level, now.traveled),
  };
  std::vector<Handle<ObstaclesEntry>> passing;
  for (const auto rule : _settings.rules) {
    const bool fits = !isLevel || _cursor < _settings.mapLength + rule->depth() + levelEndTolerance;
    // `[]` gives a rule that has not been spawned yet an empty record.
    if (fits && rule != _previousRule && rule->allows(situation, _obstaclesWereSpawnedAt[rule]))
      passing.push_back(rule);
  }
  return passing;
}

}  // namespace brisk::runner
