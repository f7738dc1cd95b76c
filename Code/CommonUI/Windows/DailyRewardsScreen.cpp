/*
 * Builds a row for each day of the reward table, connects the buttons that open and close the
 * screen, and schedules the streak check that may open it unasked. Without a table it hides the
 * openers and does nothing more.
 */
#include "Code/CommonUI/Windows/DailyRewardsScreen.h"

#include <map>

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/Windows/DailyRewardUI.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"

namespace brisk {
namespace {

/// Seconds; the mode finishes its own start first.
constexpr float streakCheckDelay = 0.01f;

// The delayed action holds its own copies of the state and the table, so it does not rely on the
// arguments still existing when it runs. Tracking it cancels it with the context.
void checkStreakSoon(const CommonUIContext& context, const DailyRewards::Rewards& table) {
  context.tracker().track(ASync::delayedAction(streakCheckDelay, [state = context.state(), table] {
    DailyRewards::init([state] { state.set(ICommonGameState::DailyRewards{}); }, table);
  }));
}

}  // namespace

REGISTER_KIND(Component, DailyRewardsScreen);

void DailyRewardsScreen::setup(const CommonUIContext& context) {
  const Option<DailyRewards::Rewards>& table = context.dfg().dailyRewards;
  for (const Handle<UIButton> opener : _dailyRewardsButtons) opener->owner().setActive(table.isSome());
  if (!table) return;

  makeRows(context, *table);
  context.enterOnClick(_closeDailyRewardsButton, ICommonGameState::MainMenu{});
  for (const Handle<UIButton> opener : _dailyRewardsButtons) {
    context.enterOnClick(opener, ICommonGameState::DailyRewards{});
  }
  // A mode that does not say whether a level was won is judged by its level number, so level 0
  // counts as not won.
  if (context.initData().hasWonALevel.getOrElse(context.level() > 0)) checkStreakSoon(context, *table);
}

void DailyRewardsScreen::makeRows(const CommonUIContext& context, const DailyRewards::Rewards& table) const {
  const auto days = table.dayAndReward();
  SceneObject& rowTemplate = _dailyRewardTemplate->owner();
  // The template is active while it is copied, so that the rows start out active; it is hidden
  // again afterwards.
  rowTemplate.setActive(true);
  // Copying into a std::map sorts the days, so the rows are created in ascending order whatever
  // order the table has.
  for (const auto& [day, rewards] : std::map<int, RewardsSet>(days.begin(), days.end())) {
    instantiate(_dailyRewardTemplate, rowTemplate.parent())->setup(context, _day_x_word, day, rewards);
  }
  rowTemplate.setActive(false);
}

}  // namespace brisk
