/*
 * Joins a live run to the common screens. It gathers the run's reactive values and callbacks into
 * one `InitData`, hands that to the screens, and then ties the joystick and the hint to the run's
 * state. The screens follow the run through those values and act on it through callbacks such as
 * the restart. That callback keeps a reference to `live`, which must therefore outlast them.
 */
#include "Code/TopDown/TopDownGameUI.h"

#include "Code/CommonUI/CommonUIInit.h"
#include "Code/CommonUI/HealthDescription.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/EndlessScore.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/Lib/UI/Widgets/Joystick.h"
#include "Code/TopDown/MoveHint.h"
#include "Code/TopDown/TopDownGameInit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::topdown {
namespace {

using State = ICommonGameState;

// Each win raises the index by one, so 0 means that nothing has been won yet.
bool isNewPlayer(const Run& run) { return run.game.levelSelection()->levelIndex() == 0; }

ModeCatalogue catalogueOf(const TopDownGameData& game) {
  return ModeCatalogueOf<TopDownGameMainUnit, brisk::UpgradeType>{
      .allMainUnits = game.unitTemplates(),
      .getUnitDescription = healthDescription(game.healthWord()),
      .getSpinWheelOptionName = [](brisk::UpgradeType) { return RxVal::a(""); },
  };
}

// The reactive entries keep following the run, but `isNewPlayer` is read once here, so a win
// during this run does not change what the screens were told.
InitData initDataFor(TopDownGameData::Init& live) {
  const Run& run = live.run();
  const PlayerUnit& unit = live.unit();
  // The designators must keep the order in which `InitData` declares its fields, or this does not
  // compile.
  return {
      .cgid = run.cgid,
      .state = run.state,
      .levelProgressRx = live.experience().xpLevelProgress(),
      .subLevelRx = live.subLevels().subLevelRx(),
      .chosenMainUnitRx = unit.selectedUnit(),
      .unlockedMainUnits = Currencies::instance().unlockedUnits,
      .catalogue = catalogueOf(run.game),
      .lastTimeScreenWasTouchedRx = live.steering().lastTimeScreenWasTouchedRx(),
      .temporaryMainUnitIdRxForPreview = unit.preview().temporary(),
      .backgroundSpriteRx = unit.preview().backgroundRx(),
      .cameraTransformOverride = {},
      .showLevelInMainMenu = true,
      .startGameAutomaticallyForFirstLevel = isNewPlayer(run),
      .restartSameSubLevel = [&live](RestartType, CommonGameMode mode) { live.restartSameSubLevel(mode); },
      // Kept as is: players never see it, since this layout's start button shows a translated label of its own.
      .getStartButtonText = [](int level) { return RxVal::a(format("Start World {0} TODO", level)); },
      .gainedSoftCurrencyCount = endlessScoreRx(run.state, run.dfg().traveledRx),
      .uiType = UiScreenType::TopDown,
      // Every run plays the first world, so the level tells nothing of the wins.
      .hasWonALevel = Some::a(!isNewPlayer(run)),
  };
}

}  // namespace

REGISTER_KIND(Component, TopDownGameUI);

void TopDownGameUI::init(TopDownGameData::Init& live) const {
  // Constructing it does the wiring, which goes on after this local object is gone. The state can
  // already be `Playing` when the next lines run.
  const CommonUI::Init screens(_commonUI, initDataFor(live));
  // Set both ways, so a label left on in the content is still hidden outside development.
  screens.debugText()->owner().setActive(Runtime::isDevelopment());

  const Run& run = live.run();
  // Every state but `Playing` hides the joystick, the upgrade window included.
  run.state.subscribe(run.levelTracker,
                      [this](const State& state) { _joystick->owner().setActive(state.is<State::Playing>()); });
  // The level index goes in as a plain number, read once, while the state and the time of the last
  // touch stay live.
  isMoveHintShown(run.state, run.game.levelSelection()->levelIndex(), live.steering().lastTimeScreenWasTouchedRx())
      .subscribe(run.levelTracker, [this](bool shown) { _hint->setActive(shown); });
}

}  // namespace brisk::topdown
