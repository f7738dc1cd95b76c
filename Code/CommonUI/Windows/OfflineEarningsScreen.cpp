/*
 * Checks in the menus whether enough soft currency has accrued, opens an offer for it, and settles
 * that offer by the player's answer. offerIfDue opens the state and notes the hourly gain behind
 * it; the buttons read the amount back from the state. Each answer that closes the offer calls
 * settle, which marks the amount as paid under the noted gain, before anything is granted.
 */
#include "Code/CommonUI/Windows/OfflineEarningsScreen.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/Farms/CurrencyAccrual.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/GamesExts.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Code/Lib/Reactive/Ref.h"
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

// The threshold grows with the gain, so the wait stays the same: at 100 an hour it is 500, reached
// after five hours.
CurrencyAccrual accrualAt(float gainPerHour) {
  return {.key = CurrencyAccrual::softCurrencyKey,
          .gainPerHour = gainPerHour,
          .minThreshold = hoursUntilOffer * gainPerHour,
          .minSecondsUsed = secondsUntilOffer};
}

/// The stored time moves on only when the player takes or refuses the offer, so that a quit while it shows leaves it
/// for the next start. Answers whether it opened the offer.
bool offerIfDue(float gainPerHour, const IRxRef<ICommonGameState>& state, const AccrualTimes& times,
                const Ref<float>& offeredGainPerHour) {
  // Without a gain the threshold would be 0 too, and an offer of nothing could come due.
  if (gainPerHour <= 0) return false;
  bool isOffered = false;
  CurrencyAccrual accrual = accrualAt(gainPerHour);
  accrual.addSecretly = [](float /*amount*/) { return false; };
  // Captures locals by reference, so it may only be called while updateCurrencyOverTime is
  // running. It answers false although the offer opens, because nothing has been paid at that
  // point.
  accrual.claimAction = [&](float amount) {
    // Kept because the gain may change while the offer shows, and settling has to use the one from
    // which the amount was computed.
    offeredGainPerHour.value() = gainPerHour;
    state.set(Offer{amount});
    isOffered = true;
    return false;
  };
  updateCurrencyOverTime(accrual, times);
  return isOffered;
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
  const AccrualTimes times = PrefValStringLongDictionary("lastTimeRewardWasGivenOfflineEarnings");
  const Ref<float> offeredGainPerHour{0};
  setupButtons(context, [times, offeredGainPerHour](float offered) {
    markPaid(accrualAt(offeredGainPerHour.value()), offered, times);
  });
  // The [=] copies the objects behind the references, so the repeated check outlives this call.
  // The Ref it copies is the one that the settle callback reads.
  context.tracker().track(
      everySecondInMenus(state, [=] { return !offerIfDue(gainPerHourRx.value(), state, times, offeredGainPerHour); }));
}

void OfflineEarningsScreen::setupButtons(const CommonUIContext& context, const Settle& settle) const {
  const IRxRef<ICommonGameState>& state = context.state();
  const auto look =
      _inProgress.map([](bool isWatching) { return Some::opt(isWatching, UIButton::StateOverride::Disabled); });
  // The amount is taken from the state at the moment of the click. Once an answer has left the
  // offer, a further click finds no offer and pays nothing. The shared look disables all three
  // groups of buttons while an ad runs.
  const auto answerWith = [&](const std::vector<Handle<UIButton>>& buttons, const std::function<void(float)>& answer) {
    const auto onClick = [state, answer] {
      if (const auto offer = state.value().as<Offer>()) answer(offer->softCurrency);
    };
    for (const Handle<UIButton> button : buttons) button->Apply(UIButton::Data(onClick, look), context.tracker());
  };
  // Refusing settles as well, so the same hours are not offered again.
  answerWith(_offlineEarningsCloseButtons, [state, settle](float amount) {
    settle(amount);
    state.set(ICommonGameState::MainMenu{});
  });
  answerWith(_offlineEarningsDoubleButtons,
             [this, context, settle](float amount) { doubleByAd(context, amount, settle); });
  answerWith(_offlineEarningsContinueButtons, [state, settle](float amount) {
    settle(amount);
    grantAndLeave(amount, state);
  });
}

// Without an ad to watch, the offer stays open and unsettled, and the player can still take the
// plain amount.
void OfflineEarningsScreen::doubleByAd(const CommonUIContext& context, float amount, const Settle& settle) const {
  const Handle<CommonUI> ui = context.backing();
  const auto watch = context.dfg().adsManager->rewardedAdState().value().maybeWatch();
  if (!watch) {
    ui->showNoAdPopup();
    return;
  }
  // Set before the ad starts; if the result came at once, setting it later would leave the buttons
  // disabled.
  _inProgress.set(true);
  // Not tracked: an ad that outlasts the scene still pays.
  (*watch)("offlineEarningsDouble")
      .subscribe([inProgress = _inProgress, state = context.state(), ui, amount, settle](bool watched) {
        // Works on captured copies and not on this, since the component may be gone by now.
        inProgress.set(false);
        if (watched) {
          // Settles the offered amount but grants twice that: an offer of 120 is marked as 120 and
          // pays 240.
          settle(amount);
          grantAndLeave(2 * amount, state);
        } else if (ui) {
          ui->showNoAdPopup();
        }
      });
}

}  // namespace brisk
