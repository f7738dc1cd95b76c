/*
 * Gathers what a run exposes into the data that the common screens take, then creates the
 * interface under the run's UI parent. Most values are passed as reactive ones, so the screens
 * follow the run without being called again. The callbacks go the other way and reach into the
 * live run for restarts and wheel prizes. They hold references, so the run has to outlive the
 * interface.
 */
#include "Code/Tank/UI/Screens.h"

#include <cmath>

#include "Code/Lib/UI/Translation/WordAndNumber.h"
#include "Code/Tank/Guns/GunTable.h"
#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/TankGameInit.h"
#include "Code/Tank/UI/PermanentUpgradesTab.h"
#include "Code/Tank/UI/TankHeartUI.h"
#include "Code/Tank/UI/TankUI.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiRect.h"

namespace brisk::tank {
namespace {

// Lays out a tank's shop text: a line of hearts, then one line for each upgrade it starts with.
ShopDescription describe(const TankSettings& game, const Tank& tank) {
  using Entry = IShopDescriptionEntry;
  // The picture comes from the heart template of the interface, so the shop shows the same heart
  // as the row in play.
  const auto heart = game._tankUITemplate->heartUITemplate()->owner().componentInChildren<Image>()->sprite();
  // One sprite for each point of initial health: a tank with 3 starts the list with three hearts.
  std::vector<Entry> entries(static_cast<std::size_t>(tank.initialHealth()), {Entry::Sprite{heart}});
  entries.push_back({Entry::NewLine{}});
  for (const UpgradeType type : tank.upgradesToGiveOnStart()) {
    entries.push_back({Entry::Text{game.upgradeName(type)}});
    entries.push_back({Entry::NewLine{}});
  }
  return entries;
}

/// Of the guns, the wheel has only the grenades.
std::vector<UpgradeType> wheelOptions() {
  std::vector<UpgradeType> options;
  for (const UpgradeType type : enumValues<UpgradeType>()) {
    // `gunGivenBy` is empty for an upgrade that gives no gun, and those pass. A new upgrade of
    // that kind joins the wheel by itself, while a new gun stays out until it is named here.
    if (!gunGivenBy(type) || type == UpgradeType::GunType_Grenades) options.push_back(type);
  }
  return options;
}

// The catalogue is filled in terms of `Tank` and `UpgradeType`, then converted to the general
// form. Start upgrades are overridden after that, on the general form, with an empty list, or a
// tank could get them twice. `game` and `upgrades` are captured by reference and must outlive the
// catalogue.
ModeCatalogue catalogueOf(const TankSettings& game, Upgrades& upgrades) {
  ModeCatalogue catalogue = ModeCatalogueOf<Tank, UpgradeType>{
      .allMainUnits = game._tankTemplates,
      .getUnitDescription = [&game](Handle<Tank> tank) { return describe(game, *tank); },
      .applySpinWheelUpgradeOpt =
          Some::a(Closure<void(UpgradeType)>([&upgrades](UpgradeType type) { upgrades.upgrade(type); })),
      .allSpinWheelOptions = wheelOptions(),
      .getSpinWheelOptionName = [&game](UpgradeType type) { return game.upgradeName(type); },
  };
  // The run grants these itself, since not every run passes the wheel.
  catalogue.getUpgradesToGiveOnStart = [](Handle<IMainUnitData>) { return std::vector<int>(); };
  return catalogue;
}

// Progress is the distance travelled as a share of the boss threshold: 150 of 200 gives 0.75. It
// is not clamped here, so it passes 1 once the tank is beyond the threshold. Earned currency is
// rounded up, so 12.1 shows as 13.
InitData initDataFor(TankGame::Init& live) {
  const RunContext& run = live.run();
  const Garage& garage = live.garage();
  return {
      .cgid = run.cgid,
      .state = run.state,
      .levelProgressRx = run.dfg().traveledRx.map([boss = run.backing.bossThreshold()](float at) { return at / boss; }),
      .subLevelRx = run.subLevel,
      .chosenMainUnitRx = garage.selectedTank(),
      .unlockedMainUnits = garage.unlockedTanks(),
      .catalogue = catalogueOf(run.backing, live.upgrades()),
      .lastTimeScreenWasTouchedRx = run.steering.lastTimeScreenWasTouchedRx(),
      .temporaryMainUnitIdRxForPreview = garage.preview().temporary(),
      .backgroundSpriteRx = garage.preview().backgroundRx(),
      .cameraTransformOverride = live.cameraTransformOverride(),
      .additionalShopTabs = {permanentUpgradesTab(run, garage.selectedTank())},
      .startGameAutomaticallyForFirstLevel = true,
      .showHorizontalMovementTutorial = true,
      .restartSameSubLevel = [&live](RestartType type,
                                     CommonGameMode mode) { live.endings().restartSameSubLevel(type, mode); },
      .getStartButtonText = [word =
                                 run.backing._startLevel_x](int level) { return wordAndNumber(word.getRx(), level); },
      // In whole units, as the level pays them.
      .gainedSoftCurrencyCount =
          run.gainedSoftCurrencyDuringTheGame.map([](float earned) { return Some::a(math::toInt(std::ceil(earned))); }),
      .uiType = UiScreenType::Tanks,
  };
}

/// While the tank is at or beyond the distance at which the boss shows. A hit that sets it back out of that distance
/// hides the banner until the tank is there again; the banner then rests in its corner, as it struck once already.
IRxVal<bool> bossVisualOf(const RunContext& run) {
  // Added up once and captured by value: a threshold of 200 and a range of 15 bring the banner at
  // 215.
  const float from = run.backing.bossThreshold() + run.rangeSee();
  // Zipped with the state as well as the distance, so leaving `Playing` hides the banner even
  // though the tank has not moved.
  return zip(run.state, run.dfg().traveledRx, [from](const ICommonGameState& state, float traveled) {
    return state.is<ICommonGameState::Playing>() && state.runMode() == CommonGameMode::Level && traveled >= from;
  });
}

}  // namespace

// The `TankUI::Init` at the end is built for what its constructor sets up. The subscriptions made
// there belong to the tracker of the interface's object, so they go on after the local is gone.
void showScreens(TankGame::Init& live) {
  const RunContext& run = live.run();
  const auto ui = instantiate(run.backing._tankUITemplate, run.dfg().uiParent->sceneObject());
  // Evaluated at each call, so a lost heart leaves from where the tank is at that moment.
  const auto tankOnScreen = [&run]() -> Option<Vector2> {
    const Handle<Camera> camera = Camera::main();
    if (!camera) return None;
    const Vector3 pixel = camera->worldToScreen(run.tankPosition());
    // A point behind the camera can still project to a pixel, so the depth decides whether there
    // is a position to give.
    return Some::opt(pixel.z > 0, pixel.xy());
  };
  const TankUI::Init screens(ui, initDataFor(live), bossVisualOf(run), live.hearts().healthNow(),
                             live.hearts().maxHealth(), tankOnScreen);
}

}  // namespace brisk::tank
