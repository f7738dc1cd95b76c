/*
 * Turns the stored purchases and price addition into prices and rewards that follow every change
 * of them. A purchase raises the next price of its own kind, while the addition from wins raises
 * both kinds and the reward too.
 */
#include "Code/Merge/Prices.h"

#include <cmath>

#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/Lib/Reactive/Zip.h"

namespace brisk::merge {
namespace {

/// Negative numbers and NaN read as 0.
float soundAddition(float stored) { return stored > 0 ? stored : 0; }

// Adds in double, so that the largest int does not overflow before `toInt` narrows it.
int oneMore(int count) { return math::toInt(count + 1.0); }

int calcGainedReward(int meleeBought, int rangedBought, float addition, float armyValue) {
  // The mean of both kinds' next ordinals, rounded down: 3 melee and 2 ranged bought give 3.
  const int l = math::floorToInt((2.0 + rangedBought + meleeBought) * 0.5);
  const int64_t sum = int64_t{calcPrice(l, addition)} + math::ceilToInt(armyValue * 5);
  return math::ceilToInt(static_cast<float>(sum) / 3);
}

}  // namespace

RemoteConfigFloat priceMultiplier{"price_multiplier", 255};

int calcPrice(int l, float buyPriceAddition) {
  // An addition of 0 gives -1, which cancels the 1 added below, so the first unit costs the bare
  // multiplier before rounding. It never falls lower, which keeps the base of the power from going
  // negative for an `l` of 0 or more.
  const float unitsAdded = std::pow(soundAddition(buyPriceAddition) / 255, 0.625F) - 1;
  return Exts::roundDigits(std::pow(unitsAdded + static_cast<float>(l) + 1, 1.6F) * priceMultiplier.value());
}

IRxVal<int> Prices::nextUnitRx(Kind kind) const {
  return zip(boughtRx(kind), _buyPriceAddition,
             [](int bought, float addition) { return calcPrice(oneMore(bought), addition); });
}

void Prices::countPurchase(Kind kind) const { boughtRx(kind).set(oneMore(boughtRx(kind).value())); }

IRxVal<int> Prices::gainedRewardRx(float armyValue) const {
  return zip(_meleeUnitsBoughtRx, _rangedUnitsBoughtRx, _buyPriceAddition,
             [armyValue](int melee, int ranged, float addition) {
               return calcGainedReward(melee, ranged, addition, armyValue);
             });
}

void Prices::raiseAfterWin(int gainedReward) const {
  constexpr float share = 0.2333F;
  _buyPriceAddition.set(soundAddition(_buyPriceAddition.value()) + static_cast<float>(gainedReward) * share);
}

}  // namespace brisk::merge
