/*
 * Derives level and progress from one running total of experience by searching a fixed table of
 * thresholds, while `add` turns each level crossed into one more to claim.
 */
#include "Code/TopDown/Upgrades/Experience.h"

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
  // Gives 100, 210, 331 and so on: 1.1 times the last threshold plus 100, rounded.
  for (float& threshold : table) last = threshold = static_cast<float>(math::roundToInt(last * 1.1F + 100));
  return table;
}

int levelAt(float xp) {
  const auto table = Experience::xpLevelsTable();
  // Counts the thresholds that are not above `xp`, so 99 is level 0 and exactly 100 is level 1.
  return static_cast<int>(std::upper_bound(table.begin(), table.end(), xp) - table.begin());
}

float progressAt(float xp) {
  const int level = levelAt(xp);
  return math::inverseLerp(Experience::xpAmountFrom(level), Experience::xpAmountTo(level), xp);
}

}  // namespace

std::span<const float> Experience::xpLevelsTable() {
  static const std::array<float, levelCount> table = makeTable();
  return table;
}

float Experience::xpAmountFrom(int level) { return level > 0 ? xpAmountTo(level - 1) : 0; }

float Experience::xpAmountTo(int level) {
  return level < levelCount ? xpLevelsTable()[level] : std::numeric_limits<float>::max();
}

void Experience::add(float xp) {
  const int before = xpLevel();
  _currentXp.set(currentXp() + xp);
  // One gain may cross several levels: going from 0 to 250 leaves two to claim. A loss takes no
  // claims back.
  _xpLevelsLeftToClaim += std::max(0, xpLevel() - before);
}

int Experience::xpLevel() const { return levelAt(currentXp()); }

IRxVal<float> Experience::xpLevelProgress() const {
  return _currentXp.map([](float xp) { return progressAt(xp); });
}

}  // namespace brisk::topdown
