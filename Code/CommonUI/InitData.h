#pragma once

#include <memory>
#include <string>

#include "Code/CommonUI/ModeCatalogue.h"
#include "Code/CommonUI/UiScreenType.h"
#include "Code/Frame/CommonGameInitData.h"
#include "Code/Frame/ICommonGameState.h"
#include "Code/Frame/MainUnitPreviewData.h"
#include "Code/Lib/Reactive/Ref.h"
#include "Code/Lib/Reactive/RxRef.h"

namespace brisk {

class ShopTabData;

/// Everything that the common screens need from a mode. The mode owns the cells.
struct InitData {
  const DataFromGameData& dfg() const { return cgid.dfg; }

  CommonGameInitData cgid;
  IRxRef<ICommonGameState> state;
  /// From 0 to 1.
  IRxVal<float> levelProgressRx;
  /// From 0; negative in a mode without sub-levels.
  IRxVal<int> subLevelRx;
  IRxRef<std::string> chosenMainUnitRx;
  IRxRef<ReadOnlyList<std::string>> unlockedMainUnits;
  /// Write it as a `ModeCatalogueOf<Unit, Upgrade>{...}`.
  ModeCatalogue catalogue;
  /// Game time, in seconds.
  IRxRef<float> lastTimeScreenWasTouchedRx;
  /// What the shop is trying on the menu's unit.
  IRxRef<Option<MainUnitPreviewData>> temporaryMainUnitIdRxForPreview;
  /// An empty handle in a game without backgrounds.
  IRxVal<Handle<BackgroundSprite>> backgroundSpriteRx;
  /// What the camera follows while a screen asks for it.
  Ref<Option<Handle<SceneObject>>> cameraTransformOverride;
  ReadOnlyList<std::shared_ptr<const ShopTabData>> additionalShopTabs{};
  bool showSoftCurrencyInFinishScreen = false;
  bool showLevelInMainMenu = false;
  /// "In game" is the main menu.
  bool showSoftCurrencyInGame = false;
  bool startGameAutomaticallyForFirstLevel = false;
  bool showHorizontalMovementTutorial = false;
  /// Called after a revive.
  Closure<void(RestartType, CommonGameMode)> restartSameSubLevel;
  /// Takes the level's number, counted from 1.
  Closure<IRxVal<std::string>(int)> getStartButtonText;
  /// Empty while the mode does not count what a run earns.
  IRxVal<Option<int>> gainedSoftCurrencyCount;
  UiScreenType uiType = UiScreenType::Runner;
  /// From the first win on, when the player has seen the menu, the daily gifts count the days. Left out, that is from
  /// the second level on.
  Option<bool> hasWonALevel = None;
};

}  // namespace brisk
