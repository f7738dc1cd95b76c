/*
 * Turns the stored levels of farm plots into hourly rates, and pays out what they make. The rates
 * follow the stored levels, one total for the soft currency and one for each crafted currency.
 * `start` first arranges for accrual to restart when a rate rises from nothing, then pays once a
 * second in the menus. All currencies share one stored dictionary of the times up to which they
 * are paid.
 */
#include "Code/CommonUI/Farms/FarmProduction.h"

#include "Code/Economy/AutoGenCurrencyFarmData.h"
#include "Code/Economy/AutoGenCurrencyFarmDatas.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/CurrencyData.h"
#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Code/Lib/Persistence/PrefValCollections.h"

namespace brisk {
namespace {

using Farm = Handle<AutoGenCurrencyFarmData>;

/// Up to these amounts and this age, production is added without the reward display.
constexpr float mostSilentSoftCurrency = 25;
constexpr float mostSilentCraftedCurrency = 1;
// Passing either limit brings the display: 10 soft currency that took 300 seconds to make is
// shown, and so is 26 made in 60, but 25 made in 60 is added silently.
constexpr float mostSilentSeconds = 120;

// None when the farm has no such level, which both callers count as no production.
Option<float> rateAt(Farm farm, int level) {
  return farm->upgradeLevels().get(level).map(&AutoGenCurrencyFarmData::UpgradeLevelData::amountPerHour);
}

float regularRate(const AutoGenCurrencyFarmDatas& farmDatas, const ReadOnlyDict<FarmPlotKey, int>& levels) {
  float total = 0;
  for (const auto& plot : levels) {
    // The key's first part is the farm's id. A stored plot whose farm is not in the data adds
    // nothing.
    const auto farm = Exts::firstOpt(farmDatas.farms(), [&](Farm each) { return each->id() == plot.first.first; });
    if (farm) total += rateAt(*farm, plot.second).getOrElse(0);
  }
  return total;
}

ReadOnlyDict<Handle<CurrencyData>, float> craftingRates(const AutoGenCurrencyFarmDatas& farmDatas,
                                                        const ReadOnlyDict<int, CraftingPlot>& plots) {
  ReadOnlyDict<Handle<CurrencyData>, float> rates;
  for (const auto& [index, plot] : plots) {
    const auto currency = craftedCurrency(farmDatas, plot.currencyId);
    // A plot with an unknown currency or level is left out, so its currency may be missing from
    // the result altogether.
    const auto rate = currency ? rateAt(farmDatas.craftingFarms()[*currency], plot.level) : None;
    // Plots that make the same currency add up: rates of 2 and 3 give 5.
    if (rate) rates = rates.setItem_(*currency, rates.get_(*currency).getOrElse(0) + *rate);
  }
  return rates;
}

void payOne(const std::string& key, float gainPerHour, float mostSilent, const std::function<IReward(float)>& toReward,
            const AccrualTimes& times) {
  // Both functions capture by reference, which holds because `updateCurrencyOverTime` calls them
  // before it returns. Both answer true, so the stored time moves on at once.
  const auto addSecretly = [&](float amount) {
    toReward(amount).claim();
    return true;
  };
  const auto claimAction = [&](float amount) {
    Currencies::instance().claimRewards({toReward(amount)}, false);
    return true;
  };
  // `giveRewardEveryXSeconds` keeps its default of 3600, so a rate of 60 makes one unit a minute.
  updateCurrencyOverTime({key, gainPerHour, mostSilent, mostSilentSeconds, addSecretly, claimAction}, times);
}

}  // namespace

// The mappings keep their own copy of `farmDatas`, so they do not depend on the argument's
// lifetime.
FarmProduction::FarmProduction(const AutoGenCurrencyFarmDatas& farmDatas)
    : _gainPerHourRx(Currencies::instance().autoGenPlotLevels.map(
          [farmDatas](const ReadOnlyDict<FarmPlotKey, int>& levels) { return regularRate(farmDatas, levels); })),
      _gainPerHourCurrenciesRx(Currencies::instance().autoGenPlotLevelsCrafting.map(
          [farmDatas](const ReadOnlyDict<int, CraftingPlot>& plots) { return craftingRates(farmDatas, plots); })),
      _lastTimeRewardWasGiven(PrefValStringLongDictionary("lastTimeRewardWasGivenAutoFarmsV2")) {}

void FarmProduction::start(const IRxVal<ICommonGameState>& state, const ITracker& tracker) const {
  restartWhenProductionBegins(tracker);
  // The tick works on a copy, so it goes on until `tracker` ends even if this object is gone.
  tracker.track(everySecondInMenus(state, [production = *this] {
    production.payAll();
    return true;
  }));
}

// The stored time stands still while nothing is produced, and those hours must not be paid at the new rate.
void FarmProduction::restartWhenProductionBegins(const ITracker& tracker) const {
  // A change from 10 to 20 leaves the stored time alone. Only a start from nothing moves it to
  // now.
  _gainPerHourRx.changes().subscribe(tracker, [times = _lastTimeRewardWasGiven](float before, float now) {
    if (before <= 0 && now > 0) restartAccrual(CurrencyAccrual::softCurrencyKey, times);
  });
  _gainPerHourCurrenciesRx.changes().subscribe(
      tracker, [times = _lastTimeRewardWasGiven](const CraftingRates& before, const CraftingRates& now) {
        for (const auto& [currency, rate] : now) {
          // A currency missing from `before` counts as 0, so its first plot restarts the time.
          // Other currencies keep theirs.
          if (before.get_(currency).getOrElse(0) <= 0 && rate > 0) restartAccrual(currency->id(), times);
        }
      });
}

void FarmProduction::payAll() const {
  // Skipping a rate of 0 also leaves the stored time untouched.
  if (const float rate = _gainPerHourRx.value(); rate > 0) {
    const auto toReward = [](float amount) { return IReward::SoftCurrencyReward{amount}; };
    payOne(CurrencyAccrual::softCurrencyKey, rate, mostSilentSoftCurrency, toReward, _lastTimeRewardWasGiven);
  }
  for (const auto& [currency, rate] : _gainPerHourCurrenciesRx.value()) {
    const auto toReward = [made = currency](float amount) { return IReward::ExtraCurrencyReward{amount, made}; };
    // A crafted rate of 0 needs no check: it makes 0 units, below the 1 that a payment takes.
    payOne(currency->id(), rate, mostSilentCraftedCurrency, toReward, _lastTimeRewardWasGiven);
  }
}

// None when no crafting farm makes a currency with this id, as a stored plot may name one that is
// not in the data.
Option<Handle<CurrencyData>> craftedCurrency(const AutoGenCurrencyFarmDatas& farmDatas, const std::string& id) {
  for (const auto& [currency, farm] : farmDatas.craftingFarms()) {
    if (currency->id() == id) return Some::a(currency);
  }
  return None;
}

}  // namespace brisk
