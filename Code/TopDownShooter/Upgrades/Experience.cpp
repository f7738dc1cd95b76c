/*
 * Takes the number of table thresholds that the total experience has reached as the level, works
 * out progress from the same total, and has `add` store the levels gained as claims.
 */
#include "Code/TopDownShooter/Upgrades/Experience.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Core/Math.h"

namespace brisk::topdown {
namespace {

constexpr int levelCount = 500;

std::array<float, levelCount> makeTable() {
  std::array<float, levelCount> table{};
  float last = 0;
  // `last` carries the rounded value on, so each threshold builds on the one before: 100, then
  // 210, then 331.
  for (float& threshold : table) last = threshold = static_cast<float>(math::roundToInt(last * 1.1F + 100));
  return table;
}

int levelAt(float xp) {
  const auto table = Experience::xpLevelsTable();
  return static_cast<int>(std::upper_bound(table.begin(), table.end(), xp) - table.begin());
}

float progressAt(float xp) {
  const int level = levelAt(xp);
  const float from = level > 0 ? Experience::xpLevelsTable()[level - 1] : 0;
  // Past the table's end there is no next threshold, so the largest float stands in. Within it,
  // 155 is level 1, which runs from 100 to 210, so progress is 0.5.
  const float to = level < levelCount ? Experience::xpLevelsTable()[level] : std::numeric_limits<float>::max();
  return math::inverseLerp(from, to, xp);
}

}  // namespace

std::span<const float> Experience::xpLevelsTable() {
  static const std::array<float, levelCount> table = makeTable();
  return table;
}

void Experience::add(float xp) {
  // Must be read before the total changes, as `xpLevel` works from the present total.
  const int before = xpLevel();
  _currentXp.set(currentXp() + xp);
  _xpLevelsLeftToClaim += std::max(0, xpLevel() - before);
}

int Experience::xpLevel() const { return levelAt(currentXp()); }

IRxVal<float> Experience::xpLevelProgress() const {
  return _currentXp.map([](float xp) { return progressAt(xp); });
}

}  // namespace brisk::topdown
