/*
 * Picks an enemy army by seeded random search. Each chain is first cut down to a weighted pool,
 * then many armies are drawn from the pools, the one closest in value is kept, and its units are
 * placed on the grid. One sequence of draws runs through search and placement, so an added,
 * removed or reordered draw changes the armies that levels get.
 */
#include "Code/Merge/Battle/EnemyArmy.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/Log.h"
#include "Code/Merge/Battle/WeightedSteps.h"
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

/// The weights of a pool are laid end to end once, so that the search picks the same units without weighing them
/// again.
struct Pool {
  std::vector<Recruit> recruits;
  WeightedSteps steps{{}};

  const Recruit& pick(SeededDraws& draws) const {
    const std::size_t picked = steps.pick(draws.nextStep());
    // The index from the steps matches the order of the recruits. One past the end is logged and
    // answered with the last recruit.
    if (picked < recruits.size()) return recruits[picked];
    Log::error("randomWeighted: should not happen");
    return recruits.back();
  }
};

/// Stronger units are likelier.
constexpr float weightAt(int index) { return static_cast<float>(150 * (index + 1)); }

// Points into the recruits of the pools, so the pools must outlive it and stay unchanged.
struct Army {
  std::vector<const Recruit*> recruits;
  float value = 0;
};

Pool poolOf(const UnitChain& chain, float valueNeeded) {
  Pool pool;
  for (const auto unit : chain) {
    const float value = unit->value();
    // The first unit is kept whatever its value, so a chain with units never gives an empty pool.
    // With 10 needed, values 5, 8 and 20 leave 5 and 8, weighted 150 and 300.
    if (!pool.recruits.empty() && value > valueNeeded) continue;
    const float weight = weightAt(static_cast<int>(pool.recruits.size()));
    pool.recruits.push_back({unit, value, weight});
  }
  std::vector<float> weights;
  for (const Recruit& recruit : pool.recruits) weights.push_back(recruit.weight);
  pool.steps = WeightedSteps(std::move(weights));
  return pool;
}

struct Recruiter {
  void draw(Army& army, SeededDraws& draws) const {
    army.recruits.clear();
    army.value = 0;
    // Stops at a full grid or once the value is reached: with 10 needed, units worth 4 stop at
    // three, worth 12. The first recruit is drawn even if nothing is needed.
    while (std::ssize(army.recruits) < cellCount && (army.recruits.empty() || army.value < valueNeeded)) {
      // Half of the draws go either way, which no guess of the processor's foresees: chosen without a branch.
      const bool isRanged = (draws.nextStep() < SeededDraws::steps / 2) & allowsRanged;
      const Pool& pool = *std::array{&melee, &ranged}[isRanged];
      if (pool.recruits.empty()) return Log::error("Failed to get a random unit from pool: ");
      const Recruit& recruit = pool.pick(draws);
      army.recruits.push_back(&recruit);
      army.value += recruit.value;
    }
  }

  Army findBest(SeededDraws& draws) const {
    Army best;
    Army attempt;
    // Reserved once, so that the many attempts reuse the same storage.
    best.recruits.reserve(cellCount);
    attempt.recruits.reserve(cellCount);
    for (int i = 0; i < attemptCount; ++i) {
      draw(attempt, draws);
      // Over and under count alike: with 10 needed, 12 beats 7. On a tie the earlier army stays.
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
    // Melee units favour row 0 and others row 1, both in column 2. Each cell of distance takes 20
    // off the weight, so a melee unit weighs cell (0, 1) at 100 - 60 = 40.
    const Cell favourite{2, melee.contains(unit) ? 0 : 1};
    const Cell cell = draws.pickWeighted(freeCells, [favourite](Cell free) {
      return 100 - 20 * (std::abs(free.x - favourite.x) + std::abs(free.y - favourite.y));
    });
    placed.set(cell, Template(unit));
    // A taken cell leaves the list, so no two units share one. An army never exceeds cellCount, so
    // a cell is left for each.
    std::erase(freeCells, cell);
  }
  return placed;
}

}  // namespace

Arrangement chooseEnemyArmy(int level, float valueNeeded, const UnitChain& melee, const UnitChain& ranged) {
  SeededDraws draws(level);
  // Below level 1 only melee units are drawn.
  const Recruiter recruiter{poolOf(melee, valueNeeded), poolOf(ranged, valueNeeded), valueNeeded, level >= 1};
  return deploy(recruiter.findBest(draws), melee, draws);
}

}  // namespace brisk::merge
