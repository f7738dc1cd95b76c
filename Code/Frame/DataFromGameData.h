#pragma once

#include "Code/Economy/AccessoryItem.h"
#include "Code/Economy/AutoGenCurrencyFarmDatas.h"
#include "Code/Economy/CommonGameMode.h"
#include "Code/Economy/DailyRewards.h"
#include "Code/Economy/RewardLooks.h"
#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Reactive/IRxVal.h"
#include "Code/Lib/Reactive/Ref.h"

namespace brisk {

class BackgroundSprite;
class Camera;
class Canvas;
class ContinuousSoundInfo;
class CurrencyData;
class IAdsManager;
class LootboxData;
class PurchasingManager;
class RoadMeshGen;
class UiRect;

/// What the frame hands to a mode and its screens. Made once for each scene, and never changed.
struct DataFromGameData : RewardLooks {
  Handle<SceneObject> cameraTr;
  /// The parent of everything that stands on the road.
  Handle<SceneObject> roadTr;
  Handle<Camera> mainCamera;
  /// Ends with the scene.
  ITracker tracker;
  Handle<RoadMeshGen> roadMeshGen;
  IRxVal<float> traveledRx;
  /// Units a second along the road. The mode may change it at any time.
  Ref<float> cameraSpeed;
  float roadWidth = 0;
  /// How far ahead the mode works, and how far a restart from a checkpoint steps back.
  float rangeSee = 0;
  Handle<UiRect> uiParent;
  /// Resets the travelled distance.
  Closure<void(RestartType, CommonGameMode)> startFromTheStart;
  Option<DailyRewards::Rewards> dailyRewards;
  ReadOnlyList<Handle<LootboxData>> lootboxes;
  Handle<ContinuousSoundInfo> menuMusic;
  Handle<ContinuousSoundInfo> inGameMusic;
  ReadOnlyList<Handle<BackgroundSprite>> backgrounds;
  Option<AutoGenCurrencyFarmDatas> maybeAutoGenCurrencyFarmDatas;
  AccessoryCatalogue accessoryItems;
  ReadOnlyList<Handle<CurrencyData>> extraCurrencies;
  Handle<Canvas> canvas;
  /// None in a game that sells no packs. Both managers outlive the scene.
  Option<PurchasingManager*> purchasingManager;
  IAdsManager* adsManager = nullptr;
  /// Moves the travelled distance by a signed amount, within the road.
  Closure<void(float)> addToDistanceTraveled;
};

}  // namespace brisk
