/*
 * Checks how coins pile up with time, first in updateCurrencyOverTime alone and then through the
 * offer that the common UI opens after a long absence. Both rest on a stored time per currency: a
 * payment moves it on by the time paid for, and the rest counts towards the next. The tests turn a
 * fixed clock, then either call the update themselves or run frames until the screens notice.
 */
#include <limits>

#include "Code/CommonUI/Farms/CurrencyAccrual.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Code/CommonUI/ScreensFixture.h"

namespace brisk {
namespace {

using namespace testing;

constexpr int hour = 3600;

void skipSeconds(int seconds) { Calendar::useFixedDate(Calendar::utcTicks() + seconds * Calendar::ticksPerSecond); }

double secondsSince(std::int64_t ticks) {
  return static_cast<double>(Calendar::utcTicks() - ticks) / Calendar::ticksPerSecond;
}

using Accrual = EngineTest;

TEST_F(Accrual, PaysWholeUnitsAndCarriesTheRestOver) {
  struct Case {
    float gainPerHour;
    int seconds;
    float silent;
    float shown;
    double secondsLeft;
  };
  // At 100 an hour a coin takes 36 seconds, so 600 seconds pay 16 coins for 576 of them and carry
  // 24 over. A payment is silent up to 25 units and 120 seconds: 25 in 120 seconds is silent, 16
  // in 600 is shown for its time, 26 in 26 for its amount.
  for (const Case& each : std::initializer_list<Case>{
           {100, 35, 0, 0, 35},
           {100, 36, 1, 0, 0},
           {100, 600, 0, 16, 24},
           {750, 120, 25, 0, 0},
           {3600, 26, 0, 26, 0},
           {0, hour, 0, 0, hour},
           // A clock set back counts from now.
           {100, -hour, 0, 0, 0},
           // No more than a currency's bound at once; the rest of the time carries over.
           {0x1p32f, hour, 0, 1e9F, hour - 1e9 * hour / 0x1p32},
       }) {
    SCOPED_TRACE(Message() << each.gainPerHour << " an hour for " << each.seconds << " s");
    float silent = 0;
    float shown = 0;
    const auto into = [](float& total) { return [&total](float amount) { return (total += amount) > 0; }; };
    const CurrencyAccrual accrual{"coins", each.gainPerHour, 25, 120, into(silent), into(shown)};
    const AccrualTimes times = RxRef<ReadOnlyDict<std::string, std::int64_t>>();

    // With nothing stored, the first call only stores the time that the second one counts from.
    EXPECT_FALSE(updateCurrencyOverTime(accrual, times));
    skipSeconds(each.seconds);
    EXPECT_EQ(updateCurrencyOverTime(accrual, times), each.silent + each.shown > 0);
    EXPECT_EQ(silent, each.silent);
    EXPECT_EQ(shown, each.shown);
    // In the bounded case 1e9 of 2^32 units use up about 838 seconds of the hour, so some 2762
    // remain.
    EXPECT_NEAR(secondsSince(times.value()["coins"]), each.secondsLeft, 0.001);
  }
}

TEST_F(Accrual, AnyClockPaysWithinTheCurrencysBound) {
  const struct {
    std::int64_t storedTime;
    std::int64_t now;
    float gainPerHour;
    float paid;
  } clocks[] = {
      {Calendar::ticksAt(2024, 1, 1), Calendar::ticksAt(2024, 1, 2), 1000, 24'000},
      {Calendar::ticksAt(2024, 1, 1), Calendar::ticksAt(2127, 1, 1), 2000, 1e9F},
      {Calendar::ticksAt(2024, 1, 1), Calendar::ticksAt(9000, 1, 1), 100, 1e9F},
      {Calendar::ticksAt(2024, 1, 1), Calendar::ticksAt(9999, 12, 31), 1e9F, 1e9F},
  };
  // Only the first case stays below the bound: 24 hours at 1000 pay 24,000, while 103 years at
  // 2000 would come to about 1.8 billion.
  for (const auto& [storedTime, now, gainPerHour, paid] : clocks) {
    SCOPED_TRACE(Message() << gainPerHour << " an hour until " << now);
    float total = 0;
    const auto pay = [&total](float amount) { return (total += amount) > 0; };
    const AccrualTimes times = RxRef<ReadOnlyDict<std::string, std::int64_t>>();
    times.set(times.value().setItem_("coins", storedTime));
    Calendar::useFixedDate(now);
    EXPECT_TRUE(updateCurrencyOverTime({"coins", gainPerHour, 25, 120, pay, pay}, times));
    EXPECT_EQ(total, paid);
    EXPECT_GT(times.value()["coins"], storedTime);
  }
}

// Sets up the offer on the shown screens with a rate that a test can change while they run.
// Earnings are measured from the 500 coins held at the start.
class OfflineEarnings : public ScreensFixture {
 protected:
  OfflineEarnings() {
    prepare(0);
    showScreens().setupOfflineEarnings(gainPerHour);
  }

  /// Starts the count, and comes back six hours later: 600 coins.
  void stayAway() {
    runSeconds(2.1f);
    comeBackAfter(6 * hour);
  }

  static void comeBackAfter(int seconds) {
    skipSeconds(seconds);
    runSeconds(1.5f);
  }

  bool isOffering() const { return mode.state.value().is<State::OfflineEarnings>(); }
  static float earned() { return held().softCurrency.value() - 500; }
  static auto storedTimes() { return PrefValStringLongDictionary("lastTimeRewardWasGivenOfflineEarnings").value(); }

  RxRef<float> gainPerHour{100};
};

TEST_F(OfflineEarnings, OpensInAMenuAfterFiveHoursOnceAScene) {
  gainPerHour.set(0);
  runSeconds(3);
  EXPECT_TRUE(storedTimes().empty());

  gainPerHour.set(100);
  runSeconds(1.1f);
  comeBackAfter(5 * hour);
  EXPECT_FALSE(isOffering());

  // Five hours earn 500 and open nothing. The next 36 seconds bring coin 501, but during a level
  // the offer waits for a menu.
  enter(State::Playing{CommonGameMode::Level});
  comeBackAfter(36);
  EXPECT_FALSE(isOffering());

  enter(State::Settings{});
  runSeconds(1.5f);
  EXPECT_TRUE(shows("501"));
  EXPECT_GT(secondsSince(storedTimes()["softCurrency"]), 5 * hour);

  tap("Close");
  // Closing gives the coins up and restarts the count, and six more hours open no second offer in
  // this scene.
  EXPECT_LT(secondsSince(storedTimes()["softCurrency"]), 10);
  comeBackAfter(6 * hour);
  EXPECT_EQ(state(), "MainMenu");
  EXPECT_EQ(earned(), 0);
}

TEST_F(OfflineEarnings, AMissingOrSkippedAdLeavesTheOfferOpen) {
  stayAway();
  tap("Double");
  // While the ad runs, these taps must neither start another ad nor close or pay the offer.
  for (const char* button : {"Double", "Take", "Close"}) tap(button);
  // Set before the ad ends, so that the next Double finds no ad and adds no purpose.
  ads.state.set(IAdsManager::IRewardedAdState::notReady());
  ads.running.tryComplete(false);
  settle();
  tap("Ok");
  tap("Double");
  tap("Ok");
  EXPECT_THAT(ads.purposes, ElementsAre("offlineEarningsDouble"));

  tap("Take");
  EXPECT_EQ(earned(), 600);
  EXPECT_EQ(state(), "MainMenu");
}

TEST_F(Accrual, ASpoiledTimeCountsAsNow) {
  // Times before 2024 and after now are both refused. Subtracting the lowest value from now would
  // overflow.
  for (const std::int64_t spoiled : {std::int64_t{0}, std::numeric_limits<std::int64_t>::min(),
                                     Calendar::ticksAt(2023, 12, 31), std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE(spoiled);
    float paid = 0;
    const auto pay = [&paid](float amount) { return (paid += amount) > 0; };
    const AccrualTimes times = RxRef<ReadOnlyDict<std::string, std::int64_t>>();
    times.set(times.value().setItem_("coins", spoiled));
    EXPECT_FALSE(updateCurrencyOverTime({"coins", 100, 25, 120, pay, pay}, times));
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(secondsSince(times.value()["coins"]), 0);
  }
}

// The parameter is the ad's answer, which arrives after the reload: a watched ad pays twice 600, a
// skipped one nothing.
class OfflineEarningsAfterTheScene : public OfflineEarnings, public WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Watched, OfflineEarningsAfterTheScene, Bool());

TEST_P(OfflineEarningsAfterTheScene, AWatchedAdStillDoubles) {
  stayAway();
  tap("Double");
  Scene::requestReload();
  settle();
  ads.running.tryComplete(GetParam());
  settle();
  EXPECT_EQ(earned(), GetParam() ? 1200 : 0);
}

}  // namespace
}  // namespace brisk
