/*
 * These tests pin down how the game state presents itself. The first walks a table with one value
 * of each kind and checks its number, its text and its run mode; the second puts states into an
 * observable value and records which of them reach a subscriber. The two belong together because
 * the recorded states are told apart by the same text that the table fixes.
 */
#include "Code/Frame/ICommonGameState.h"
#include "Code/Frame/LevelFinishedRewardData.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using State = ICommonGameState;
using GameStateTest = EngineTest;
constexpr auto level = CommonGameMode::Level;
constexpr auto endless = CommonGameMode::Endless;

TEST_F(GameStateTest, EachKindHasItsNumberTextAndRunMode) {
  struct Case {
    State state;
    int number;
    const char* text;
    CommonGameMode runMode;
  };
  // The finish data needs some content to build the `Finished` case, but it leaves no trace in the
  // expected text, which names the kind and the mode.
  const LevelFinishedRewardData finishData{
      LevelFinishedRewardData::RegularRunner{RewardList(), UIButton::Data::Disabled()}};
  // Kinds without a mode of their own, such as `Shop`, are expected to answer `level`. `State()`
  // stands in the row of number 4, so a default state is the main menu.
  const std::vector<Case> cases{
      {State::AutoGenCurrency{}, 0, "AutoGenCurrency", level},
      {State::DailyRewards{}, 1, "DailyRewards", level},
      {State::Dead{level}, 2, "Dead-Level", level},
      {State::Finished{endless, finishData}, 3, "Finished-Endless", endless},
      {State(), 4, "MainMenu", level},
      {State::Paused{endless}, 5, "Paused-Endless", endless},
      {State::Playing{level}, 6, "Playing-Level", level},
      {State::Settings{}, 7, "Settings", level},
      {State::Shop{}, 8, "Shop", level},
      {State::SpinWheel{endless}, 9, "SpinWheel-Endless", endless},
      {State::UpgradesWindow{level, {}}, 10, "UpgradesWindow-Level", level},
      {State::OfflineEarnings{12}, 11, "OfflineEarnings", level},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(static_cast<int>(each.state.enm()), each.number) << each.text;
    EXPECT_EQ(each.state.toString(), each.text);
    EXPECT_EQ(each.state.runMode(), each.runMode) << each.text;
  }
}

TEST_F(GameStateTest, OnlyStatesWithDataAreNewEachTime) {
  const RxRef<State> state;
  const DisposableTracker tracker;
  std::vector<std::string> heard;
  state.subscribe(tracker, [&](const State& now) { heard.push_back(now.toString()); });

  state.set(State::MainMenu{});
  state.set(State::Playing{level});
  // Setting the very value that is held stays silent, while the freshly built `Playing` below is
  // heard although its mode is equal. `MainMenu` carries no data, so setting it over the default
  // adds no second entry.
  state.set(state.value());
  state.set(State::Playing{level});

  EXPECT_THAT(heard, testing::ElementsAre("MainMenu", "Playing-Level", "Playing-Level"));
  tracker.dispose();
}

}  // namespace
}  // namespace brisk
