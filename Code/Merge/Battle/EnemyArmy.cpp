#include "Code/Merge/Battle/EnemyArmy.h"

#include <cmath>
#include <vector>

#include "Code/Lib/Functional/Log.h"
#include "Code/Merge/SeededDraws.h"

namespace brisk::merge {
namespace {

constexpr int attemptCount = 10000;

/// A unit with its value, which takes a simulation to find, and its weight in its pool.
struct Recruit {
  Handle<MergeMainUnit> unit;
  float value;
  float weight;
};

/// The weights of a pool are laid end to end once, and each draw walks them as `Exts::randomWeighted` would, with the
/// same sums in single precision, so that the search picks the same units without weighing them again.
struct Pool {
  std::vector<Recruit> recruits;
  float totalWeight = 0;

  const Recruit& pick(SeededDraws& draws) const {
    float remaining = draws.next() * totalWeight;
    for (const Recruit& recruit : recruits) {
      if (remaining < recruit.weight) return recruit;
      remaining -= recruit.weight;
    }
    Log::error("randomWeighted: should not happen");
    return recruits.back();
  }
};

/// Stronger units are likelier.
constexpr float weightAt(int index) { return static_cast<float>(150 * (index + 1)); }

struct Army {
  std::vector<const Recruit*> recruits;
  float value = 0;
};

Pool poolOf(const UnitChain& chain, float valueNeeded) {
  Pool pool;
  for (const auto unit : chain) {
    const float value = unit->value();
    if (!pool.recruits.empty() && value > valueNeeded) continue;
    const float weight = weightAt(static_cast<int>(pool.recruits.size()));
    pool.recruits.push_back({unit, value, weight});
    pool.totalWeight += weight;
  }
  return pool;
}

struct Recruiter {
  void draw(Army& army, SeededDraws& draws) const {
    army.recruits.clear();
    army.value = 0;
    while (std::ssize(army.recruits) < cellCount && (army.recruits.empty() || army.value < valueNeeded)) {
      const Pool& pool = draws.next() < 0.5F && allowsRanged ? ranged : melee;
      if (pool.recruits.empty()) return Log::error("Failed to get a random unit from pool: ");
      const Recruit& recruit = pool.pick(draws);
      army.recruits.push_back(&recruit);
      army.value += recruit.value;
    }
  }

  Army findBest(SeededDraws& draws) const {
    Army best;
    Army attempt;
    best.recruits.reserve(cellCount);
    attempt.recruits.reserve(cellCount);
    for (int i = 0; i < attemptCount; ++i) {
      draw(attempt, draws);
      if (best.recruits.empty() || std::abs(best.value - valueNeeded) > std::abs(attempt.value - valueNeeded))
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
  for (const Recruit* recruit : army.recruits) {
    const auto unit = recruit->unit;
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
