/*
 * Fills one row of the daily rewards and pays it out on a click. The look of the button and the
 * check on the click both derive from the claimed ids and the streak in DailyRewards, so a claim
 * changes the look without any call back to the row.
 */
#include "Code/CommonUI/Windows/DailyRewardUI.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/DailyRewards.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/UI/Translation/WordAndNumber.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/FirebaseInit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

using Look = UIButton::StateOverride;

// A claim outranks the streak. With a streak of 3 and day 1 claimed, day 1 is disabled, days 2 and
// 3 are alternative, and day 4 has no override.
UIButton::StateVal lookOf(int day) {
  return zip(DailyRewards::claimedRewards(), DailyRewards::lastDayStreak(), [day](const IdList& claimed, int streak) {
    return claimed.contains(std::to_string(day)) ? Some::a(Look::Disabled)
                                                 : Some::opt(streak >= day, Look::Alternative);
  });
}

void claimIfDue(int day, const RewardsSet& rewards) {
  const std::string id = std::to_string(day);
  // Checked again on the click, because a day that is not yet due has no override that would
  // disable its button.
  if (DailyRewards::claimedRewards().value().contains(id) || DailyRewards::lastDayStreak().value() < day) return;
  // Stored before the payout, so that a repeated click finds the day claimed.
  appendId(DailyRewards::claimedRewards(), id);
  Currencies::instance().claimRewards(rewards.rollNoDuplicates(1), false);
  FirebaseInit::logAnalytics("claim_daily_reward", {{"id", id}});
}

}  // namespace

REGISTER_KIND(Component, DailyRewardUI);

void DailyRewardUI::setup(const CommonUIContext& context, const TranslationKey& dayWord, int day,
                          const RewardsSet& rewards) {
  owner().setName(format("Day{0}", day));
  context.bind(_dayText, wordAndNumber(dayWord.getRx(), day));
  showFirstOf(rewards, context);
  _button->Apply(UIButton::Data([day, rewards] { claimIfDue(day, rewards); }, lookOf(day)), context.tracker());
}

void DailyRewardUI::showFirstOf(const RewardsSet& rewards, const CommonUIContext& context) const {
  const auto group = rewards.rewards().get(0);
  const Option<IReward> reward = group ? group->rewards().get(0) : None;
  // An image without a sprite would be a white box.
  _image->setEnabled(reward.isSome());
  if (reward) {
    context.bind(_text, reward->asString());
    _image->setSprite(reward->icon(context.dfg().softCurrencySprite, context.dfg().hardCurrencySprite));
  } else {
    _text->setText(group ? "???" : "Respect");
  }
}

}  // namespace brisk
