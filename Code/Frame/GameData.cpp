/*
 * Turns the asset's authored fields into what a running scene needs: a record of content, and the
 * two services configured from its ids and keys. `toRecord` leaves the scene objects, the tracker,
 * the managers and the closures for its caller to fill. `check` enforces the one pairing of fields
 * on which `purchasingManager` relies.
 */
#include "Code/Frame/GameData.h"

#include "Code/Economy/AutoGenCurrencyFarmData.h"
#include "Code/Economy/BackgroundSprite.h"
#include "Code/Economy/CurrencyData.h"
#include "Code/Economy/LootboxData.h"
#include "Code/Economy/UpgradableData.h"
#include "Code/Frame/IGameControlData.h"
#include "Code/Frame/PurchaseFailureTexts.h"
#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Sounds/ContinuousSoundInfo.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Code/Services/AdsManager.h"
#include "Code/Services/PurchasingManager.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Asset, GameData);

Option<PurchasingManager*> GameData::purchasingManager() const {
  if (_iapKeys.empty()) {
    Log::info("No IAP keys provided, PurchasingManager will not be available.");
    return None;
  }
  // Reached only with keys present, because `_commonUI` may be unset in a game that has none.
  return PurchasingManager::getOrCreate(_iapKeys, _commonUI->noInternet(), _commonUI->networkError(),
                                        _commonUI->purchaseError());
}

IAdsManager& GameData::adsManager() const {
  const auto crossPromo =
      _crossPromoData ? CrossPromoData::CrossPromoDataInit::create(_crossPromoData, _packageName) : None;
  return AdsManager::getOrCreate(_adMobRewardedId, crossPromo);
}

DataFromGameData GameData::toRecord() const {
  DataFromGameData record;
  record.softCurrencySprite = _softCurrencyIcon;
  record.hardCurrencySprite = _hardCurrencyIcon;
  record.softCurrencyColor = _softCurrencyColor;
  record.hardCurrencyColor = _hardCurrencyColor;
  record.mainUnitName = _mainUnitName_;
  record.softCurrencyName = _softCurrencyName_;
  record.hardCurrencyName = _hardCurrencyName_;
  record.accessoryItemName = _accessoryItemName;
  record.trailItem = _trailItem;
  record.lootboxName = _lootboxName;
  record.backgroundName = _backgroundName;
  record.paintSlotName = _paintSlotName;
  // Sets the value inside the new record's own ref, so a mode that changes its speed leaves the
  // asset as authored, and the next scene starts from the authored speed again.
  record.cameraSpeed.set(_cameraSpeed);
  record.roadWidth = _roadWidth;
  record.dailyRewards = _maybeDailyRewards;
  record.lootboxes = _lootboxes;
  record.menuMusic = _menuMusic;
  record.inGameMusic = _inGameMusic;
  record.backgrounds = _backgrounds;
  record.maybeAutoGenCurrencyFarmDatas = _maybeAutoGenCurrencyFarmDatas;
  record.accessoryItems = accessoryItems();
  record.extraCurrencies = _extraCurrencies;
  return record;
}

void GameData::check(ContentCheck& check) const {
  // No keys pass with or without `_commonUI`; a single key without it fails, since the texts are
  // read from it when the purchasing service is requested.
  check.require(_iapKeys.empty() || _commonUI, "a game with _iapKeys needs _commonUI");
}

}  // namespace brisk
