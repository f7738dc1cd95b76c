#include "Code/CommonUI/Windows/OfflineEarningsScreen.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/Farms/CurrencyAccrual.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/GamesExts.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/IAdsManager.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

using Offer = ICommonGameState::OfflineEarnings;

constexpr float hoursUntilOffer = 5;
/// So long that the hours always decide.
constexpr float secondsUntilOffer = 999999;

/// Opening the offer moves the stored time on, so closing it gives the amount up.
bool offerIfDue(float gainPerHour, const IRxRef<ICommonGameState>& state, const AccrualTimes& times) {
  const auto keepSaving = [](float /*amount*/) { return false; };
  const auto offer = [&](float amount) {
    state.set(Offer{amount});
    return true;
  };
  return gainPerHour > 0 && updateCurrencyOverTime({.key = CurrencyAccrual::softCurrencyKey,
                                                    .gainPerHour = gainPerHour,
                                                    .minThreshold = hoursUntilOffer * gainPerHour,
                                                    .minSecondsUsed = secondsUntilOffer,
                                                    .addSecretly = keepSaving,
                                                    .claimAction = offer},
                                                   times);
}

void grantAndLeave(float amount, const IRxRef<ICommonGameState>& state) {
  Currencies::instance().claimRewards({IReward::SoftCurrencyReward{amount}}, false);
  state.set(ICommonGameState::MainMenu{});
}

}  // namespace

REGISTER_KIND(Component, OfflineEarningsScreen);

void OfflineEarningsScreen::setup(const CommonUIContext& context, const IRxVal<float>& gainPerHourRx) {
  const IRxRef<ICommonGameState>& state = context.state();
  state.subscribe(context.tracker(), [this](const ICommonGameState& now) {
    if (const auto offer = now.as<Offer>()) {
      _offlineEarningsText->setText(GamesExts::toMinimalString(offer->softCurrency, true));
    }
  });
  setupButtons(context);

  const AccrualTimes times = PrefValStringLongDictionary("lastTimeRewardWasGivenOfflineEarnings");
  context.tracker().track(everySecondInMenus(state, [=] { return !offerIfDue(gainPerHourRx.value(), state, times); }));
}

void OfflineEarningsScreen::setupButtons(const CommonUIContext& context) const {
  const IRxRef<ICommonGameState>& state = context.state();
  const auto look =
      _inProgress.map([](bool isWatching) { return Some::opt(isWatching, UIButton::StateOverride::Disabled); });
  const auto answerWith = [&](const std::vector<Handle<UIButton>>& buttons, const std::function<void(float)>& answer) {
    const auto onClick = [state, answer] {
      if (const auto offer = state.value().as<Offer>()) answer(offer->softCurrency);
    };
    for (const Handle<UIButton> button : buttons) button->Apply(UIButton::Data(onClick, look), context.tracker());
  };
  answerWith(_offlineEarningsCloseButtons, [state](float /*amount*/) { state.set(ICommonGameState::MainMenu{}); });
  answerWith(_offlineEarningsDoubleButtons, [this, context](float amount) { doubleByAd(context, amount); });
  answerWith(_offlineEarningsContinueButtons, [state](float amount) { grantAndLeave(amount, state); });
}

void OfflineEarningsScreen::doubleByAd(const CommonUIContext& context, float amount) const {
  const Handle<CommonUI> ui = context.backing();
  const auto watch = context.dfg().adsManager->rewardedAdState().value().maybeWatch();
  if (!watch) {
    ui->showNoAdPopup();
    return;
  }
  _inProgress.set(true);
  // Not tracked: an ad that outlasts the scene still pays.
  (*watch)("offlineEarningsDouble")
      .subscribe([inProgress = _inProgress, state = context.state(), ui, amount](bool watched) {
        inProgress.set(false);
        if (watched) {
          grantAndLeave(2 * amount, state);
        } else if (ui) {
          ui->showNoAdPopup();
        }
      });
}

}  // namespace brisk
