/*
 * Keeps the lasting overlay in step with the mode. `setup` hands the context to the wallets, wires
 * the store popup, and binds the level, the run's earnings and the best distance to reactive
 * values, so that later changes arrive through subscriptions.
 */
#include "Code/CommonUI/Screens/Hud.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/Popups/SimpleBuyHardCurrencyPopup.h"
#include "Code/CommonUI/Screens/Wallet.h"
#include "Code/Economy/Currencies.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Services/FirebaseInit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

using State = ICommonGameState;

void offerPacks(const CommonUIContext& context) {
  const auto popup = context.backing()->simpleBuyHardCurrencyPopup();
  // Comes before the early return, so that the popup is hidden in a game without offers too.
  popup->hide();
  const std::vector<StoreOffer> offers = storeOffers(context.dfg().purchasingManager);
  if (offers.empty()) return;

  // Offers come only from a store, so reaching this line means that `purchasingManager` is set and
  // the dereference below holds.
  context.openSimpleBuyHardCurrencyPopup().subscribe(context.tracker(), [context, popup, offers] {
    const DataFromGameData& dfg = context.dfg();
    popup->open(offers, context.tracker(),
                {dfg.softCurrencySprite, dfg.hardCurrencySprite, *dfg.purchasingManager,
                 context.backing()->genericInfoPopup()});
  });
}

}  // namespace

REGISTER_KIND(Component, Hud);

void Hud::setup(const CommonUIContext& context) {
  for (const Handle<Wallet> wallet : _wallets) wallet->setup(context);
  offerPacks(context);
  showLevel(context);
  showGainedSoftCurrency(context);
  showBestDistance(context);
}

void Hud::showLevel(const CommonUIContext& context) const {
  const InitData& mode = context.initData();
  const int level = context.level();
  context.bind(
      _levelText,
      zip(context.backing()->levelWord().getRx(), mode.subLevelRx, [level](const std::string& word, int subLevel) {
        // Both numbers count from 0 but read from 1: with the word "Level", level 2 gives "Level
        // 3" for sub-level -1 and "Level 3-1" for sub-level 0.
        return subLevel < 0 ? format("{0} {1}", word, level + 1) : format("{0} {1}-{2}", word, level + 1, subLevel + 1);
      }));
  // The event carries the numbers as counted from 0; a mode without sub-levels reports its
  // negative one.
  mode.subLevelRx.subscribe(context.tracker(), [level](int subLevel) {
    FirebaseInit::logAnalytics("Level_Start", {{"level", level}, {"sublevel", subLevel}});
  });
  mode.levelProgressRx.subscribe(context.tracker(),
                                 [this](float progress) { _levelProgressFill->setFillAmount(progress); });
}

void Hud::showGainedSoftCurrency(const CommonUIContext& context) {
  zipSubscribe(context.initData().gainedSoftCurrencyCount, context.state(), context.tracker(),
               [this](const Option<int>& count, const State& state) {
                 _showGainedSoftCurrency.SetInstant(count && state.is<State::Playing, State::Finished>());
                 // Without a count the old number stays in the label, hidden by the toggle.
                 if (count) _gainedSoftCurrencyText->setText(format("{0}", *count));
               });
}

void Hud::showBestDistance(const CommonUIContext& context) const {
  const auto text = [](const State& state, const std::string& word, float best) {
    // The state test comes first, so `runMode` is asked only of these three states. Otherwise the
    // text is empty, which blanks the label.
    const bool isEndlessRun =
        state.is<State::Playing, State::Finished, State::Paused>() && state.runMode() == CommonGameMode::Endless;
    return isEndlessRun ? format("{0}: {1}", word, math::toInt(best)) : std::string();
  };
  context.bind(_bestTraveledText, zip(context.state(), context.backing()->bestWord().getRx(),
                                      Currencies::instance().mostTraveledDistance, text));
}

}  // namespace brisk
