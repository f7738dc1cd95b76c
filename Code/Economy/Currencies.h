#pragma once

#include <string>
#include <utility>

#include "Code/Economy/EditorBoxType.h"
#include "Code/Economy/HorizontalControlType.h"
#include "Code/Economy/IReward.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/Reactive/Subject.h"

namespace brisk {

using IdList = ReadOnlyList<std::string>;

/// The id of the accessory in each box of one unit.
using WornAccessories = ReadOnlyDict<EditorBoxType, std::string>;

/// A regular farm's id, and the index of one of its plots.
using FarmPlotKey = std::pair<std::string, int>;

struct CraftingPlot {
  int level = 0;
  std::string currencyId;

  bool operator==(const CraftingPlot&) const = default;
};

/// What the player owns and has chosen. Every cell writes itself to the preference store.
class Currencies {
 public:
  template <class Key, class Value>
  using StoredDict = IRxRef<ReadOnlyDict<Key, Value>>;

  /// Reads the store on first use. Keep copies of the cells, not this reference: clearing the store ends the instance.
  static Currencies& instance();
  static void resetStatics();

  /// Grants each reward that the player lacks and, unless `silently`, announces the whole list.
  void claimRewards(const RewardList& rewards, bool silently) const;

  const IRxRef<float> softCurrency;
  const IRxRef<float> hardCurrency;
  /// From 0 to 1.
  const IRxRef<float> volumeLevel;
  const IRxRef<float> mostTraveledDistance;
  const IRxRef<int> numberOfQuitsOrPauses;
  const IRxRef<HorizontalControlType> horizontalControlType;
  /// Empty when none was chosen.
  const IRxRef<std::string> selectedBackground;

  const IRxRef<IdList> unlockedUnits;
  const IRxRef<IdList> unlockedPaints;
  const IRxRef<IdList> unlockedTrails;
  const IRxRef<IdList> unlockedBackgrounds;
  const IRxRef<IdList> unlockedAccessories;
  /// The ids of the extra currencies that the player can craft.
  const IRxRef<IdList> recipesUnlocked;
  /// The shop slots whose "new" badge was dismissed.
  const IRxRef<IdList> notificationSeen;

  /// These three are keyed by the id of the unit that wears the item.
  const StoredDict<std::string, std::string> equippedPaints;
  const StoredDict<std::string, std::string> equippedTrails;
  const StoredDict<std::string, WornAccessories> equippedAccessories;

  const StoredDict<std::string, float> extraCurrencies;
  const StoredDict<std::string, int> upgradables;
  const StoredDict<FarmPlotKey, int> autoGenPlotLevels;
  /// Keyed by the plot's index.
  const StoredDict<int, CraftingPlot> autoGenPlotLevelsCrafting;
  const StoredDict<std::string, int> lootboxes;
  /// For a shop slot, the local day of the year on which an ad was last watched for it.
  const StoredDict<std::string, int> adsWatchedForWithDayIndex;

  const Subject<std::pair<RewardList, Nothing>> onRewardsClaimed;

 private:
  Currencies();
};

/// Also appends an id that is already there.
void appendId(const IRxRef<IdList>& ids, const std::string& id);

/// `amount` may be negative.
void addAmount(const IRxRef<float>& balance, float amount);

/// An id without an entry counts as 0.
template <class Number>
void addAmount(const Currencies::StoredDict<std::string, Number>& held, const std::string& id,
               std::type_identity_t<Number> amount) {
  const auto amounts = held.value();
  held.set(amounts.setItem_(id, amounts.get_(id).getOrElse(0) + amount));
}

}  // namespace brisk
