/*
 * Feeds the common screens with the runner's data and keeps the coin counter of a level up to
 * date. `initDataFor` gathers values and callbacks from the run, the unit and the steering, and
 * `init` passes them on once the counter is wired. The counter's subscriptions hold this component
 * and the run by pointer or reference, so both must last as long as the game's tracker.
 */
#include "Code/Runner/GenericGameUI.h"

#include "Code/CommonUI/CommonUIInit.h"
#include "Code/CommonUI/HealthDescription.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/EndlessScore.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/Lib/UI/Translation/WordAndNumber.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Code/Runner/ExtraCurrencyTabs.h"
#include "Code/Runner/GenericGameInit.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::runner {
namespace {

// Each value of `UpgradeType` becomes an option of the spin wheel, so a new one in the enum turns
// up on the wheel too.
ModeCatalogue catalogueOf(const GenericGame& game) {
  const auto options = enumValues<UpgradeType>();
  return ModeCatalogueOf<GenericMainUnit, UpgradeType>{
      .allMainUnits = game.unitTemplates(),
      .getUnitDescription = healthDescription(game.healthWord()),
      .allSpinWheelOptions = std::vector(options.begin(), options.end()),
      .getSpinWheelOptionName = [](UpgradeType) { return RxVal::a(""); },
  };
}

// The revive callback holds the live run by reference, so the run must not move or end while a
// screen can still call it. Progress is distance over map length: 150 of 600 gives 0.25.
InitData initDataFor(GenericGame::Init& live) {
  const Run& run = live.run();
  const PlayerUnit& unit = live.unit();
  return {
      .cgid = run.cgid,
      .state = run.state,
      .levelProgressRx = run.dfg().traveledRx.map([length = run.game.mapLength()](float at) { return at / length; }),
      .subLevelRx = RxVal::a(-1),
      .chosenMainUnitRx = unit.selectedUnit(),
      .unlockedMainUnits = Currencies::instance().unlockedUnits,
      .catalogue = catalogueOf(run.game),
      .lastTimeScreenWasTouchedRx = live.steering().lastTimeScreenWasTouchedRx(),
      .temporaryMainUnitIdRxForPreview = unit.preview().temporary(),
      .backgroundSpriteRx = unit.preview().backgroundRx(),
      .cameraTransformOverride = live.cameraTransformOverride(),
      .additionalShopTabs = extraCurrencyTabs(run.game, run.dfg(), unit.selectedUnit()),
      .startGameAutomaticallyForFirstLevel = true,
      .showHorizontalMovementTutorial = true,
      .restartSameSubLevel = [&live](RestartType type, CommonGameMode mode) { live.restartSameSubLevel(type, mode); },
      .getStartButtonText = [word =
                                 run.game.startLevelWord()](int level) { return wordAndNumber(word.getRx(), level); },
      .gainedSoftCurrencyCount = endlessScoreRx(run.state, run.dfg().traveledRx),
      .uiType = UiScreenType::Runner,
  };
}

}  // namespace

REGISTER_KIND(Component, GenericGameUI);

void GenericGameUI::init(GenericGame::Init& live) const {
  // Wired before the screens, which start the first level during the next statement, so the
  // counter hears of that change of state.
  showCollectedCoins(live);
  // Constructing this local does the wiring, and the object itself goes when the call returns.
  const CommonUI::Init screens(_commonUI, initDataFor(live));
}

void GenericGameUI::showCollectedCoins(const GenericGame::Init& live) const {
  const Run& run = live.run();
  const ITracker& tracker = run.dfg().tracker;
  run.state.subscribe(tracker, [this, &run](const ICommonGameState&) {
    // With no mode being played the comparison fails as well, so the counter is hidden in menus.
    _coinCounter->setActive(run.playingMode() == Some::a(CommonGameMode::Level));
  });
  live.results().collectedRx().subscribe(tracker, [this](int count) {
    _coinCountText->setText(format("{0}", count));
    // A count of 0 only updates the text, so a cleared counter does not look like a gain.
    if (count > 0) _coinCountedTween->manager().play();
  });
}

}  // namespace brisk::runner
