#include "Code/CommonUI/Farms/CurrencyAccrual.h"

#include <algorithm>
#include <cmath>

#include "Code/Economy/Quantities.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Core/Math.h"

namespace brisk {

namespace {

/// No save holds a time from before the game was made, and a time still to come is the clock's error, not production.
bool isPlausible(std::int64_t storedTime, std::int64_t now) {
  static const std::int64_t gameWasMade = Calendar::ticksAt(2024, 1, 1);
  return storedTime >= gameWasMade && storedTime <= now;
}

}  // namespace

bool updateCurrencyOverTime(const CurrencyAccrual& accrual, const AccrualTimes& lastTimeRewardWasGiven) {
  const auto stored = lastTimeRewardWasGiven.value().get_(accrual.key);
  if (!stored || !isPlausible(*stored, Calendar::utcTicks())) restartAccrual(accrual.key, lastTimeRewardWasGiven);
  const std::int64_t lastTime = lastTimeRewardWasGiven.value()[accrual.key];
  const auto seconds =
      static_cast<float>(static_cast<double>(Calendar::utcTicks() - lastTime) / Calendar::ticksPerSecond);

  // A float holds the units of any clock, up to the year 9999, at any rate up to a currency's bound, where an int
  // would overflow. The amount is kept within that bound, and what lies beyond it is paid at a later tick.
  const float units = std::floor(seconds * accrual.gainPerHour / accrual.giveRewardEveryXSeconds);
  const float amount = std::min(units, static_cast<float>(quantities::Currency::most));
  if (!(amount >= 1)) return false;

  const float secondsUsed = amount * accrual.giveRewardEveryXSeconds / accrual.gainPerHour;
  const bool isWorthShowing = amount > accrual.minThreshold || secondsUsed > accrual.minSecondsUsed;
  if (!(isWorthShowing ? accrual.claimAction : accrual.addSecretly)(amount)) return false;
  markPaid(accrual, amount, lastTimeRewardWasGiven);
  return true;
}

void markPaid(const CurrencyAccrual& accrual, float amount, const AccrualTimes& lastTimeRewardWasGiven) {
  const float secondsUsed = amount * accrual.giveRewardEveryXSeconds / accrual.gainPerHour;
  const std::int64_t ticksUsed = math::toLong(secondsUsed * static_cast<float>(Calendar::ticksPerSecond));
  const std::int64_t lastTime = lastTimeRewardWasGiven.value()[accrual.key];
  lastTimeRewardWasGiven.set(lastTimeRewardWasGiven.value().setItem_(accrual.key, lastTime + ticksUsed));
}

void restartAccrual(const std::string& key, const AccrualTimes& lastTimeRewardWasGiven) {
  lastTimeRewardWasGiven.set(lastTimeRewardWasGiven.value().setItem_(key, Calendar::utcTicks()));
}

IDisposable everySecondInMenus(const IRxVal<ICommonGameState>& state, std::function<bool()> tick) {
  using State = ICommonGameState;
  return ASync::everyXSeconds(1, 1, [state, tick = std::move(tick)] {
    return !state.value().is<State::AutoGenCurrency, State::MainMenu, State::Settings, State::Shop>() || tick();
  });
}

}  // namespace brisk
