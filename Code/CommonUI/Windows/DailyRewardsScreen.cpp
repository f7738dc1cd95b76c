#include "Code/CommonUI/Windows/DailyRewardsScreen.h"

#include <map>
#include <memory>

#include "Code/CommonUI/CommonUI.h"
#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/Windows/DailyRewardUI.h"
#include "Code/Economy/RewardsUI.h"
#include "Code/Lib/Reactive/ASync.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"

namespace brisk {
namespace {

/// Seconds; the mode finishes its own start first.
constexpr float streakCheckDelay = 0.01f;
/// Seconds; a finished level pays its rewards just after the scene starts, and they show before the window opens.
constexpr float claimsSettleDelay = 0.2f;

struct StreakCheck {
  bool done = false;
  bool opensWindow = false;
};

void checkStreakSoon(const CommonUIContext& context, const DailyRewards::Rewards& table) {
  const auto check = std::make_shared<StreakCheck>();
  context.tracker().track(ASync::delayedAction(streakCheckDelay, [check, table] {
    DailyRewards::init([check] { check->opensWindow = true; }, table);
    check->done = true;
  }));
  // The window waits for the cards of rewards on screen, which it would hide, and does not interrupt a run.
  const float settled = Clock::time() + claimsSettleDelay;
  context.tracker().track(
      ASync::everyFrame([check, settled, state = context.state(), rewards = context.backing()->rewardsUI()] {
        if (!check->done || Clock::time() < settled || (rewards && rewards->isShowing())) return true;
        if (check->opensWindow && state.value().is<ICommonGameState::MainMenu>()) {
          state.set(ICommonGameState::DailyRewards{});
        }
        return false;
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
  if (context.level() > 0) checkStreakSoon(context, *table);
}

void DailyRewardsScreen::makeRows(const CommonUIContext& context, const DailyRewards::Rewards& table) const {
  const auto days = table.dayAndReward();
  SceneObject& rowTemplate = _dailyRewardTemplate->owner();
  rowTemplate.setActive(true);
  for (const auto& [day, rewards] : std::map<int, RewardsSet>(days.begin(), days.end())) {
    instantiate(_dailyRewardTemplate, rowTemplate.parent())->setup(context, _day_x_word, day, rewards);
  }
  rowTemplate.setActive(false);
}

}  // namespace brisk
