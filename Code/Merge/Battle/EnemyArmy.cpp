#include "Code/Merge/Battle/EnemyArmy.h"

#include <cmath>
#include <vector>

#include "Code/Lib/Functional/Log.h"
#include "Code/Merge/SeededDraws.h"

namespace brisk::merge {
namespace {

constexpr int attemptCount = 10000;

/// A unit with its value, which takes a simulation to find.
struct Recruit {
  Handle<MergeMainUnit> unit;
  float value;
};

using Pool = std::vector<Recruit>;

struct Army {
  std::vector<Handle<MergeMainUnit>> units;
  float value = 0;
};

Pool poolOf(const UnitChain& chain, float valueNeeded) {
  Pool pool;
  for (const auto unit : chain) {
    const float value = unit->value();
    if (pool.empty() || value <= valueNeeded) pool.push_back({unit, value});
  }
  return pool;
}

struct Recruiter {
  void draw(Army& army, SeededDraws& draws) const {
    army.units.clear();
    army.value = 0;
    while (std::ssize(army.units) < cellCount && (army.units.empty() || army.value < valueNeeded)) {
      const Pool& pool = draws.next() < 0.5F && allowsRanged ? ranged : melee;
      if (pool.empty()) return Log::error("Failed to get a random unit from pool: ");
      const Recruit recruit = draws.pickWeighted(pool, [](const Recruit&, int index) { return 150 * (index + 1); });
      army.units.push_back(recruit.unit);
      army.value += recruit.value;
    }
  }

  Army findBest(SeededDraws& draws) const {
    Army best;
    Army attempt;
    for (int i = 0; i < attemptCount; ++i) {
      draw(attempt, draws);
      if (best.units.empty() || std::abs(best.value - valueNeeded) > std::abs(attempt.value - valueNeeded))
        best = attempt;
    }
    return best;
  }

  Pool melee;
  Pool ranged;
  float valueNeeded;
  bool allowsRanged;
};

Arrangement deploy(const Army& army, const UnitChain& melee, SeededDraws& draws) {
  std::vector<Cell> freeCells;
  freeCells.reserve(cellCount);
  for (int i = 0; i < cellCount; ++i) freeCells.push_back(cellAt(i));
  Arrangement::Entries placed;
  for (const auto unit : army.units) {
    const Cell favourite{2, melee.contains(unit) ? 0 : 1};
    const Cell cell = draws.pickWeighted(freeCells, [favourite](Cell free) {
      return 100 - 20 * (std::abs(free.x - favourite.x) + std::abs(free.y - favourite.y));
    });
    placed.set(cell, Template(unit));
    std::erase(freeCells, cell);
  }
  return placed;
}

}  // namespace

Arrangement chooseEnemyArmy(int level, float valueNeeded, const UnitChain& melee, const UnitChain& ranged) {
  SeededDraws draws(level);
  const Recruiter recruiter{poolOf(melee, valueNeeded), poolOf(ranged, valueNeeded), valueNeeded, level >= 1};
  return deploy(recruiter.findBest(draws), melee, draws);
}

}  // namespace brisk::merge
