/*
 * Fills a chain from its head, drawing each later unit's damage and health from the numbers just
 * written to the one before. Equal draws and inputs repeat the same chain, provided that the order
 * of the draws stays: interval, damage per second, health.
 */
#include "Code/Merge/Progression.h"

#include <algorithm>

#include "Code/Lib/Functional/Exts/Numbers.h"

namespace brisk::merge {
namespace {

constexpr float intervalSpread = 0.15F;
constexpr float headDpsShare = 0.25F;

// Index 4 gives 15 + 70 = 85 before rounding; both divisions drop the remainder.
int hardCurrencyPrice(int index) {
  const int price = index / 3 * 15 + (index + 1 + index / 2) * 10;
  return Exts::roundDigits(static_cast<float>(price));
}

float about(float mean, float draw) { return Exts::remap(draw, 0, 1, mean * 0.75F, mean * 1.25F); }

float nearlyTwice(float previous, float draw) { return previous * (draw * 0.2F + 1.8F); }

}  // namespace

void fillChain(const UnitChain& chain, SeededDraws draws, float meanInterval, float damagePerLevel) {
  Handle<MergeMainUnit> previous;
  for (int index = 0; index < chain.count(); ++index) {
    const float interval =
        Exts::remap(draws.next(), 0, 1, std::max(meanInterval - intervalSpread, 0.F), meanInterval + intervalSpread);
    // Grows from the measured `realDps`, not from the previous draw, so the previous unit's
    // interval and damage must already be set.
    const float dps =
        previous ? nearlyTwice(previous->realDps(), draws.next()) : about(damagePerLevel * headDpsShare, draws.next());
    const float health = previous ? nearlyTwice(static_cast<float>(previous->initialHealth()), draws.next())
                                  : about(damagePerLevel, draws.next());
    const auto unit = chain[index];
    unit->setLevelRequired(index);
    unit->setPriceHardCurrency(hardCurrencyPrice(index));
    unit->setAttackInterval(interval);
    // Makes the plain `dps` equal the drawn one: 1.2 seconds at 5 a second is 6 a hit.
    unit->setDamage(interval * dps);
    unit->setInitialHealth(math::ceilToInt(health));
    previous = unit;
  }
}

}  // namespace brisk::merge
