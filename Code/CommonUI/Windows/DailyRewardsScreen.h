#pragma once

#include <vector>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Economy/DailyRewards.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"

namespace brisk {

class DailyRewardUI;
class UIButton;

/// Lists the days of the game's table of daily rewards. From the second level on it opens by itself on a new day.
class DailyRewardsScreen final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;

 private:
  void makeRows(const CommonUIContext& context, const DailyRewards::Rewards& table) const;

  /// They open this screen from others, and are hidden in a game without daily rewards.
  std::vector<Handle<UIButton>> _dailyRewardsButtons;
  Handle<UIButton> _closeDailyRewardsButton;
  Handle<DailyRewardUI> _dailyRewardTemplate;
  TranslationKey _day_x_word;
  AUTHORED_FIELDS(_dailyRewardsButtons, _closeDailyRewardsButton, _dailyRewardTemplate, _day_x_word);
};

}  // namespace brisk
