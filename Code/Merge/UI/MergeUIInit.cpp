/*
 * Wires the merge screen's widgets to one level: two buy buttons, two popups with the buttons that
 * open them, the ad offer, health bars and the tutorial. Construction does the wiring in a fixed
 * order, and from then on reactive values and clicks drive the screen through subscriptions bound
 * to one tracker. A buy button that meets a player short of soft currency leads to a rewarded ad,
 * whose units go straight onto the grid. The offers popup sells for hard currency instead, and
 * there a shortage opens the gems window.
 */
#include "Code/Merge/UI/MergeUIInit.h"

#include <algorithm>
#include <limits>

#include "Code/CommonUI/HealthDescription.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/EndlessScore.h"
#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Code/Lib/UI/GenericInfoPopup.h"
#include "Code/Merge/Level.h"
#include "Code/Merge/UI/AllUnlockedUnitsPopup.h"
#include "Code/Merge/UI/NewMergeUnitUnlockedPopup.h"
#include "Code/Merge/UI/SpawnMergeUnitsPopup.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/IAdsManager.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::merge {
namespace {

// The text passed to the ad in offerUnitsForAd and its log message spell out the same 2, so a
// change here must reach both.
constexpr int unitsPerAd = 2;
/// Lets the popup close before the unit appears.
constexpr float offerSpawnDelay = 0.5F;

ModeCatalogue catalogueOf(const MergeGameData& game) {
  return ModeCatalogueOf<MergeMainUnit, UpgradeType>{
      .allMainUnits = game.rangedUnitTemplates(),
      .getUnitDescription = healthDescription(game.healthWord()),
      .getSpinWheelOptionName = [](UpgradeType) { return RxVal::a(""); },
  };
}

// Values made with RxVal::a stay constant, so this mode reports a progress of 0 and a sub-level of
// -1 throughout. Restarting a sub-level does nothing, and the start button's text ignores its
// argument.
InitData initDataFor(const Level& level) {
  return {
      .cgid = level.cgid,
      .state = level.state,
      .levelProgressRx = RxVal::a(0.F),
      .subLevelRx = RxVal::a(-1),
      .chosenMainUnitRx = RxRef<std::string>(),
      .unlockedMainUnits = Currencies::instance().unlockedUnits,
      .catalogue = catalogueOf(level.game),
      .lastTimeScreenWasTouchedRx = RxRef<float>(0),
      .temporaryMainUnitIdRxForPreview = RxRef<Option<MainUnitPreviewData>>(),
      .backgroundSpriteRx = RxVal::a(Handle<BackgroundSprite>()),
      .cameraTransformOverride = {},
      .showLevelInMainMenu = true,
      .showSoftCurrencyInGame = true,
      .restartSameSubLevel = [](RestartType, CommonGameMode) {},
      .getStartButtonText = [word = level.game.startBattleWord()](int) { return word.getRx(); },
      .gainedSoftCurrencyCount = endlessScoreRx(level.state, level.dfg().traveledRx),
      .uiType = UiScreenType::Merge,
  };
}

/// Offline earnings saturate like every reward, and are only offered above five hours' worth, which must stay in reach.
float gainPerHourFor(int gainedReward) {
  // Dividing by 6 leaves room for five hours and some more: the cap is 357913941, and five times
  // that is 1789569705, still below the int limit of 2147483647.
  constexpr int highestRate = std::numeric_limits<int>::max() / 6;
  return static_cast<float>(std::min(gainedReward, highestRate));
}

void reportPopup(const char* type) { FirebaseInit::logAnalytics("popup", {{"type", std::string(type)}}); }

}  // namespace

// Fields are built in the order of their declaration, not of this list. setupBuyButton reads
// _level, _tracker and the buy subject, so these must stay declared above _ranged and _melee.
// `level` is kept by reference and handlers capture `this`, so both must live until the tracker
// ends.
MergeUI::Init::Init(Handle<MergeUI> backing, const Level& level, Handle<MergeGameGrid> grid)
    : CommonUI::Init(backing->_commonUI, initDataFor(level)),
      _backing(backing),
      _level(level),
      _tracker(asDisposableTracker(*backing)),
      _tutorial(backing, level, grid, _tracker),
      _ranged(setupBuyButton(Prices::Kind::Ranged, backing->_rangedButton, backing->_rangedButtonPriceText)),
      _melee(setupBuyButton(Prices::Kind::Melee, backing->_meleeButton, backing->_meleeButtonPriceText)) {
  setupOfflineEarnings(level.prices.gainedRewardRx(level.valueNeeded).map(gainPerHourFor));
  setupPopups();
  // The comparison works because setupBuyButton picks Alternative as the look for a player who
  // cannot pay. A different notEnoughState there would leave the ad offer off for good.
  const auto offerAnAdWhileTooDear = [&](StateToggleBool MergeUI::*offer, const UIButton::StateVal& canBuyVal) {
    canBuyVal.subscribe(_tracker, [backing, offer](const Option<UIButton::StateOverride>& look) {
      ((*backing).*offer).SetInstant(look == Some::a(UIButton::StateOverride::Alternative));
    });
  };
  offerAnAdWhileTooDear(&MergeUI::_rangedAdOffer, _ranged.canBuyVal);
  offerAnAdWhileTooDear(&MergeUI::_meleeAdOffer, _melee.canBuyVal);
  level.state.subscribe(
      _tracker, [backing](const ICommonGameState& state) { backing->_commonGameStateToggle2.SetInstant(state.enm()); });
  // While something overrides the camera's position the interface is hidden, and it returns once
  // the override is none.
  level.cameraPosOverrideRx.subscribe(
      _tracker, [backing](const Option<Handle<SceneObject>>& pose) { backing->_hideUI.SetInstant(pose.isSome()); });
  debugText()->owner().setActive(Runtime::isDevelopment());
}

void MergeUI::Init::showHealth(float allies, float enemies) const {
  _backing->_alliesHealthBarImageFill->setFillAmount(allies);
  _backing->_enemyHealthBarImageFill->setFillAmount(enemies);
}

Future<Nothing> MergeUI::Init::newUnitUnlocked(Handle<MergeMainUnit> before, Handle<MergeMainUnit> after,
                                               const ITracker& tracker) const {
  return _backing->_newMergeUnitUnlockedPopup->show(before, after, tracker);
}

// The popups are put into their hidden state first. The click handlers last as long as _tracker,
// so this must run once, or each click would report and open twice.
void MergeUI::Init::setupPopups() const {
  _backing->_newMergeUnitUnlockedPopup->hide();
  _backing->_allUnlockedUnitsPopup->hide();
  _backing->_spawnMergeUnitsPopup->hide();
  _backing->_allUnlockedButton->onClick().subscribe(_tracker, [this] {
    reportPopup("_allUnlocked");
    _backing->_allUnlockedUnitsPopup->show(_level, _tracker);
  });
  _backing->_spawnMergeUnitsPopupButton->onClick().subscribe(_tracker, [this] {
    reportPopup("_spawnMergeUnitsPopup");
    openOffers();
  });
}

void MergeUI::Init::openOffers() const {
  // Made anew for each opening, so a purchase closes the popup it was made in through this
  // subject.
  const Subject<Nothing> closeSubj;
  // The source of the gems window is fetched once here, and each call then pushes to it. Both an
  // offer that is too dear and the popup's own button use it.
  const auto openGemsWindow = [open = openSimpleBuyHardCurrencyPopup()] { open.push(nothing); };
  // The popup fills in the widgets, unit and price. This adds what happens around the purchase, on
  // an offer taken by value so that it can be changed before setupButton gets it.
  const auto setupOffer = [&level = _level, closeSubj, openGemsWindow](UnitOffer offer, const ITracker& tracker) {
    offer.spawnDelay = offerSpawnDelay;
    offer.onBought = [closeSubj] { closeSubj.push(nothing); };
    offer.onNotEnough = openGemsWindow;
    setupButton(level, offer, tracker);
  };
  _backing->_spawnMergeUnitsPopup->show(_level, _tracker, setupOffer, closeSubj, openGemsWindow);
}

// Called from the constructor's initializer list, so it may use only fields declared before
// _ranged. The returned pair holds whether the player can buy and the same price that the button
// shows.
MergeUI::Init::BuyButton MergeUI::Init::setupBuyButton(Prices::Kind kind, Handle<UIButton> button,
                                                       Handle<TextLabel> priceText) const {
  const bool isMelee = kind == Prices::Kind::Melee;
  const auto unit = isMelee ? _level.game.firstMeleeUnitTemplate() : _level.game.firstRangedUnitTemplate();
  // One subject serves both buttons: filterBool lets through the pushes that equal isMelee, so
  // true buys melee and false buys ranged. Being short of coins leads to the ad for the same unit.
  const UnitOffer offer{
      .button = button,
      .unit = unit,
      .priceText = priceText,
      .currency = Currencies::instance().softCurrency,
      .priceRx = _level.prices.nextUnitRx(kind),
      .onBought = [prices = _level.prices, kind] { prices.countPurchase(kind); },
      .onNotEnough = [this, unit] { offerUnitsForAd(unit); },
      .notEnoughState = Some::a(UIButton::StateOverride::Alternative),
      .buySubj = _ifTrueBuyMeleeIfFalseBuyRanged.filterBool(isMelee),
  };
  return {setupButton(_level, offer, _tracker), offer.priceRx};
}

void MergeUI::Init::offerUnitsForAd(Handle<MergeMainUnit> unit) const {
  const auto common = _backing->_commonUI;
  // An ad may be unavailable at the moment of the click, so the state is asked now and not when
  // the button is set up.
  const auto watch = _level.dfg().adsManager->rewardedAdState().value().maybeWatch();
  if (!watch) return common->showNoAdPopup();
  // The result arrives later, after the ad. Tracking the subscription keeps it from reaching this
  // object once the widgets are gone.
  _tracker.track((*watch)("+2 units").subscribe([this, common, unit](bool earned) {
    if (earned) return giveUnitsForAd(unit);
    Log::info("User did not watch ad to spawn 2 units.");
    genericInfoPopup()->show(common->adWatchFailedTitle().get(), common->adWatchFailedMessage().get());
  }));
}

void MergeUI::Init::giveUnitsForAd(Handle<MergeMainUnit> unit) const {
  for (int number = 1; number <= unitsPerAd; ++number) {
    // The grid is read again in each round, because the unit just placed has taken a cell. With
    // one free cell the first unit is placed, and the second round logs number 2 and stops.
    const Option<Cell> cell = findFreeSpot(_level.grid.owned().value());
    if (!cell) return Log::error(format("No free spot found in grid to spawn unit after watching ad {0}.", number));
    _level.grid.place(*cell, Template(unit));
  }
}

}  // namespace brisk::merge
