/*
 * Checks the daily rewards as a player meets them: the list opened by a tap, the window that opens
 * by itself, and the buttons that stay away when the game has no such data.
 */
#include "Tests/Code/CommonUI/ScreensFixture.h"

namespace brisk {
namespace {

using namespace testing;
using DailyRewardsWindow = ScreensFixture;

TEST_F(DailyRewardsWindow, ListsTheDaysInOrderAlsoThoseWithoutAReward) {
  // The days are given as 10, 2, 0 and expected as 0, 2, 10, so they must be sorted by number.
  prepare(0,
          "_maybeDailyRewards: {_dayAndReward: {10: {_rewards: [_rewards: []]}, 2: {_rewards: []}, "
          "0: {_rewards: [_rewards: [SoftCurrencyReward: 75, HardCurrencyReward: 1]]}}}");
  showScreens();
  tap("Daily");
  const auto texts = UiQuery::visibleTexts();
  EXPECT_THAT(std::vector(std::find(texts.begin(), texts.end(), "Streak 0"), texts.end()),
              ElementsAre("Streak 0", "75", "Claim", "Streak 2", "Respect", "Streak 10", "???", "Daily gifts"));
}

TEST_F(DailyRewardsWindow, ANewDayOpensItAtOnceAlsoWhileAFinishedLevelPays) {
  prepare(1, "_maybeDailyRewards: {_dayAndReward: {0: {_rewards: [_rewards: [SoftCurrencyReward: 75]]}}}");
  // Made by hand, because showScreens would let half a second pass before the level pays.
  const CommonUI::Init ui(instantiate(Content::load<CommonUI>("Common/CommonUI"), dfg().uiParent->sceneObject()), mode);
  held().claimRewards({IReward::SoftCurrencyReward{50}}, false);
  runFrames(3);
  EXPECT_EQ(state(), "DailyRewards");
}

TEST_F(DailyRewardsWindow, AGameWithoutDailyRewardsOrFarmsHidesTheirButtons) {
  prepare();
  showScreens();
  EXPECT_EQ(state(), "MainMenu");
  EXPECT_THAT(reachable("Daily"), IsEmpty());
  EXPECT_THAT(reachable("Farms"), IsEmpty());
}

}  // namespace
}  // namespace brisk
