#pragma once

#include "Code/CommonUI/Farms/CurrencyAccrual.h"

namespace brisk {

class AutoGenCurrencyFarmDatas;
class CurrencyData;

/// What the player's plots produce, and its payment. A small handle: copy it and capture it by value.
class FarmProduction {
 public:
  explicit FarmProduction(const AutoGenCurrencyFarmDatas& farmDatas);

  /// The soft currency of all regular plots.
  const IRxVal<float>& gainPerHourRx() const { return _gainPerHourRx; }

  /// Pays in the menus, until `tracker` ends. Time spent elsewhere is paid on the player's return.
  void start(const IRxVal<ICommonGameState>& state, const ITracker& tracker) const;

 private:
  using CraftingRates = ReadOnlyDict<Handle<CurrencyData>, float>;

  void restartWhenProductionBegins(const ITracker& tracker) const;
  void payAll() const;

  IRxVal<float> _gainPerHourRx;
  IRxVal<CraftingRates> _gainPerHourCurrenciesRx;
  AccrualTimes _lastTimeRewardWasGiven;
};

/// The currency of this id, if a crafting farm produces it.
Option<Handle<CurrencyData>> craftedCurrency(const AutoGenCurrencyFarmDatas& farmDatas, const std::string& id);

}  // namespace brisk
