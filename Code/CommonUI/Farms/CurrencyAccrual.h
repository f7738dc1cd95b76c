#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Code/Lib/Reactive/RxRef.h"

namespace brisk {

/// For each currency, the UTC tick up to which its production has been paid.
using AccrualTimes = IRxRef<ReadOnlyDict<std::string, std::int64_t>>;

/// How one currency is earned in real time.
struct CurrencyAccrual {
  /// Takes a whole amount, and answers whether it was paid.
  using Pay = std::function<bool(float amount)>;

  static constexpr const char* softCurrencyKey = "softCurrency";

  std::string key;
  float gainPerHour = 0;
  /// An amount above the first, or one that took more seconds than the second, goes to `claimAction`.
  float minThreshold = 0;
  float minSecondsUsed = 0;
  Pay addSecretly;
  Pay claimAction;
  /// The "hour" of `gainPerHour`.
  float giveRewardEveryXSeconds = 3600;
};

/// Pays the whole units made since the stored time, and moves that time on by what they took, so that the unit still in
/// production carries over. Answers whether anything was paid. Without a stored time, or with one from before the game
/// was made or after now, production starts now.
bool updateCurrencyOverTime(const CurrencyAccrual& accrual, const AccrualTimes& lastTimeRewardWasGiven);

/// Moves the stored time on by what `amount` took to make, for a payment that `claimAction` left for later.
void markPaid(const CurrencyAccrual& accrual, float amount, const AccrualTimes& lastTimeRewardWasGiven);

/// Forgets whatever has not been paid yet.
void restartAccrual(const std::string& key, const AccrualTimes& lastTimeRewardWasGiven);

/// Calls `tick` once a second, from two seconds on, in the menus where a reward interrupts nothing. It goes on until
/// `tick` answers false or the result is disposed.
IDisposable everySecondInMenus(const IRxVal<ICommonGameState>& state, std::function<bool()> tick);

}  // namespace brisk
