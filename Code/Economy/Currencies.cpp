#include "Code/Economy/Currencies.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "Code/Economy/GamesExts.h"
#include "Code/Economy/StoredId.h"
#include "Code/Lib/Functional/Exts/Strings.h"
#include "Code/Lib/Persistence/PrefVal.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Math.h"

namespace brisk {
namespace {

constexpr float startingSoftCurrency = 500;
constexpr float startingVolume = 0.5F;

std::unique_ptr<Currencies> current;
const LoadTimeReset reset{"Currencies", &Currencies::resetStatics, ResetOrder::Library};

const auto unchanged = [](const auto& value) { return value; };
const auto levelToStored = [](int level) { return static_cast<float>(level); };
const auto storedToLevel = [](float stored) { return math::toInt(stored); };

std::string joinFields(const std::string& first, const std::string& second) {
  return first + storedFieldSeparator + second;
}

Option<std::pair<std::string, std::string>> splitFields(std::string_view text) {
  const auto at = text.find(storedFieldSeparator);
  if (at == std::string_view::npos) return None;
  return Some::a(std::pair<std::string, std::string>(text.substr(0, at), text.substr(at + 1)));
}

/// Reads "3@id".
Option<std::pair<int, std::string>> parseNumberAndId(std::string_view text) {
  return splitFields(text).flatMap([](const auto& fields) {
    return Exts::parseInt(fields.first).map([&](int number) { return std::pair(number, fields.second); });
  });
}

std::string accessoriesToText(const WornAccessories& worn) {
  std::string text;
  for (const auto& [box, id] : worn) {
    if (!text.empty()) text += storedEntrySeparator;
    text += joinFields(std::to_string(static_cast<int>(box)), id);
  }
  return text;
}

/// An unknown box costs only its own accessory; text that is malformed costs the unit all of them.
Option<WornAccessories> parseAccessories(std::string_view text) {
  WornAccessories::Entries worn;
  while (!text.empty()) {
    const std::string_view part = text.substr(0, text.find(storedEntrySeparator));
    text.remove_prefix(std::min(text.size(), part.size() + 1));
    const auto entry = parseNumberAndId(part);
    if (!entry) return None;
    if (const auto box = static_cast<EditorBoxType>(entry->first); !enumName(box).empty()) {
      worn.set(box, entry->second);
    } else {
      EngineLog::error(format("Skipping the stored accessory \"{0}\": there is no such box", part));
    }
  }
  return Some::a(WornAccessories(std::move(worn)));
}

std::string plotKeyToText(const FarmPlotKey& key) { return joinFields(key.first, std::to_string(key.second)); }

Option<FarmPlotKey> parsePlotKey(const std::string& text) {
  return splitFields(text).flatMap([](const auto& fields) {
    return Exts::parseInt(fields.second).map([&](int index) { return FarmPlotKey(fields.first, index); });
  });
}

std::string craftingPlotToText(const CraftingPlot& plot) {
  return joinFields(std::to_string(plot.level), plot.currencyId);
}

Option<CraftingPlot> parseCraftingPlot(const std::string& text) {
  return parseNumberAndId(text).map([](const auto& entry) { return CraftingPlot{entry.first, entry.second}; });
}

/// A stored amount of a currency is read into the range that the coin box can write, from 0 to the largest short
/// amount, whatever another version or a hand stored: the float store reads a number beyond the range of a float, or
/// written as text, as it reads any float. A debt would shut the player out of every purchase for good, and a larger
/// amount would swallow what the player earns and outgrow the coin box. The bound lies far above a currency's (what
/// content may give at once), since what play earned beyond that is the player's to keep. NaN says no amount at all,
/// and so reads as an absent one does.
float amountWithinTheCoinBox(float stored, float ifAbsent) {
  if (std::isnan(stored)) return ifAbsent;
  return std::clamp(stored, 0.F, GamesExts::largestShortAmount);
}

IRxRef<float> storedBalance(const std::string& key, float atStart) {
  IRxRef<float> balance = PrefValFloat(key, atStart);
  const float stored = balance.value();
  // The store is mended at once, so that what it holds is what the player sees.
  if (const float read = amountWithinTheCoinBox(stored, atStart); !(read == stored)) balance.set(read);
  return balance;
}

IRxRef<HorizontalControlType> storedSteering() {
  using Steering = HorizontalControlType;
  return PrefValIntBase<Steering>(
      "horizontalControlType", Steering::Swipe, [](Steering steering) { return static_cast<int>(steering); },
      [](int number) { return number == static_cast<int>(Steering::Follow) ? Steering::Follow : Steering::Swipe; });
}

}  // namespace

// Kept as is: players' saves are matched on these keys, the two balances' scrambled ones and the oddly worded ones
// included.
Currencies::Currencies()
    : softCurrency(storedBalance("df35h14v6dfh26f", startingSoftCurrency)),
      hardCurrency(storedBalance("s64g4s4fs4g4d5s", 0)),
      volumeLevel(PrefValFloat("volumeLevel", startingVolume)),
      mostTraveledDistance(PrefValFloat("mostTraveledDistance", 0)),
      numberOfQuitsOrPauses(PrefValInt("numberOfQuitsOrPauses", 0)),
      horizontalControlType(storedSteering()),
      selectedBackground(PrefValString("selectedBackground", "")),
      unlockedUnits(PrefValStringArray("unlockedUnits")),
      unlockedPaints(PrefValStringArray("unlockedPaints")),
      unlockedTrails(PrefValStringArray("unlockedTrails")),
      unlockedBackgrounds(PrefValStringArray("unlockedBackgrounds")),
      unlockedAccessories(PrefValStringArray("unlockedAccessories")),
      recipesUnlocked(PrefValStringArray("recipesUnlocked")),
      notificationSeen(PrefValStringArray("notificationSeen")),
      equippedPaints(PrefValStringDictionary("equippedPaints")),
      equippedTrails(PrefValStringDictionary("equippedTrails")),
      equippedAccessories(PrefValStringStringDictionary<std::string, WornAccessories>(
          "equippedAccessoriesV2", unchanged, unchanged, accessoriesToText, parseAccessories)),
      extraCurrencies(PrefValStringFloatDictionary<std::string, float>(
          "extraCurrencies", unchanged, unchanged, unchanged,
          [](float stored) { return amountWithinTheCoinBox(stored, 0); })),
      upgradables(PrefValStringFloatDictionary<std::string, int>("upgradables", unchanged, unchanged, levelToStored,
                                                                 storedToLevel)),
      autoGenPlotLevels(PrefValStringFloatDictionary<FarmPlotKey, int>("autoGenPlotLevels2", plotKeyToText,
                                                                       parsePlotKey, levelToStored, storedToLevel)),
      autoGenPlotLevelsCrafting(PrefValStringStringDictionary<int, CraftingPlot>(
          "autoGenPlotLevelsCrafting", [](int index) { return std::to_string(index); }, Exts::parseInt,
          craftingPlotToText, parseCraftingPlot)),
      lootboxes(PrefValStringIntDictionary("lootboxes")),
      adsWatchedForWithDayIndex(PrefValStringIntDictionary("adsWatchedForWithDayIndex")) {}

Currencies& Currencies::instance() {
  if (!current) current.reset(new Currencies());
  return *current;
}

void Currencies::resetStatics() { current.reset(); }

void Currencies::claimRewards(const RewardList& rewards, bool silently) const {
  for (const IReward& reward : rewards) {
    const bool alreadyHasIt = reward.alreadyHasIt();
    // Kept as is: logs are matched on this exact text, its two blanks included.
    EngineLog::info(format("Rewards: claiming {0}  alreadyHasIt={1}", reward.asDebugString(), alreadyHasIt));
    if (!alreadyHasIt) reward.claim();
  }
  if (!rewards.empty() && !silently) onRewardsClaimed.push({rewards, nothing});
}

void appendId(const IRxRef<IdList>& ids, const std::string& id) { ids.set(ids.value().add_(id)); }

void addAmount(const IRxRef<float>& balance, float amount) { balance.set(balance.value() + amount); }

}  // namespace brisk
