#pragma once

#include "Code/Lib/Persistence/PrefVal.h"
#include "Code/Services/RemoteConfigValue.h"

namespace brisk::merge {

extern RemoteConfigFloat priceMultiplier;

// Prices and rewards are in soft currency, and stop growing at the largest int.

/// The price of the `l`-th unit of a kind. An addition of 255 costs as much as one more unit bought.
int calcPrice(int l, float buyPriceAddition);

/// What the player has bought so far, and what the wins have added to the prices. Copies share the stored values.
class Prices {
 public:
  enum class Kind { Melee, Ranged };

  IRxVal<int> nextUnitRx(Kind kind) const;
  void countPurchase(Kind kind) const;

  /// The reward for a battle against an army of `armyValue`, before a win triples it.
  IRxVal<int> gainedRewardRx(float armyValue) const;
  /// Makes units dearer by a share of an untripled reward.
  void raiseAfterWin(int gainedReward) const;

 private:
  const PrefValInt& boughtRx(Kind kind) const {
    return kind == Kind::Melee ? _meleeUnitsBoughtRx : _rangedUnitsBoughtRx;
  }

  PrefValInt _meleeUnitsBoughtRx{"merge_melee_units_bought", 0};
  PrefValInt _rangedUnitsBoughtRx{"merge_ranged_units_bought", 0};
  PrefValFloat _buyPriceAddition{"merge_buyPriceAddition", 0};
};

}  // namespace brisk::merge
