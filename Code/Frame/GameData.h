/*
 * Holds the authored content of one game and hands it out through read-only accessors, a record
 * for the scene and two functions that start services. Content fills the private fields through
 * `AUTHORED_FIELDS`, where wrappers mark those that may be unset or must not be empty or zero, and
 * `check` adds a rule that spans two fields. The public methods are const, so scenes can share the
 * asset without changing it.
 */
#pragma once

#include <string>
#include <vector>

#include "Code/Economy/Quantities.h"
#include "Code/Frame/DataFromGameData.h"
#include "Code/Lib/UI/Styles/StyleSupplier.h"
#include "Engine/Assets/AnyKind.h"
#include "Engine/Assets/Asset.h"

namespace brisk {

class CrossPromoData;
class IapData;
class IGameControlData;
class Material;
class PurchaseFailureTexts;
class Translations;
class UpgradableData;

/// The asset that makes one game of the shell: its identity, its catalogues and its mode.
class GameData final : public Asset {
 public:
  const IGameControlData& gameControlData() const { return *_gameControlData; }
  // A reference to the member and not a copy, because the controller installs its address as the
  // shared style supplier; the asset must therefore outlive that use.
  const StyleSupplier& styleSupplier() const { return _styleSupplier; }
  Handle<Translations> translations() const { return _translations; }
  // The names that the game shows are translation keys, whose fields end in an underscore; the
  // fields without it hold plain text for tools.
  const TranslationKey& mainUnitName() const { return _mainUnitName_; }
  const TranslationKey& softCurrencyName() const { return _softCurrencyName_; }
  const TranslationKey& hardCurrencyName() const { return _hardCurrencyName_; }
  float roadWidth() const { return _roadWidth; }
  // Content is authored as a serialized dictionary of slots; this gives the catalogue form that
  // the frame's record holds.
  AccessoryCatalogue accessoryItems() const { return _accessorySlots.dictionary(); }
  const ReadOnlyList<Handle<UpgradableData>>& upgradables() const { return _upgradables; }

  /// What the modes' progression tools start from.
  float softCurrencyGainPerLevel() const { return _softCurrencyGainPerLevel; }
  int minHealth() const { return _minHealth; }
  int maxHealth() const { return _maxHealth; }

  /// Both start their service on the first call.
  Option<PurchasingManager*> purchasingManager() const;
  IAdsManager& adsManager() const;

  /// The frame's record, as far as it does not depend on the scene or the services.
  DataFromGameData toRecord() const;

 private:
  // For rules between fields, which the wrappers in `AUTHORED_FIELDS` cannot express because each
  // of them sees a single field.
  void check(ContentCheck& check) const;

  // For packaging and for tools; the running game reads none of these.
  std::string _appName;
  std::string _version;
  int _versionCode = 1;
  std::string _adMobAppId;
  std::string _storeListingId;
  /// The key's password is never content.
  std::string _signingKeyPath;
  std::string _signingKeyAlias;
  std::string _projectId;
  std::string _sceneName;
  std::vector<Handle<Sprite>> _appIcons;
  Handle<Material> _skyMaterial;
  std::string _mainUnitName;
  std::string _softCurrencyName;
  std::string _hardCurrencyName;

  std::string _packageName;
  std::string _adMobRewardedId;
  // An empty list means that the game sells no packs, and `purchasingManager` then gives None.
  ReadOnlyList<AnyKind<IapData>> _iapKeys;
  // May be unset; the ads manager is then made without cross promotion.
  Handle<CrossPromoData> _crossPromoData;
  /// Has the texts of failed purchases, so only a game that sells packs needs it.
  Handle<PurchaseFailureTexts> _commonUI;

  StyleSupplier _styleSupplier;
  Handle<Translations> _translations;
  Handle<Sprite> _softCurrencyIcon;
  Handle<Sprite> _hardCurrencyIcon;
  // Channels run from 0 to 1, so the fractions are 235/255 and 4/255.
  Color _softCurrencyColor{1, 0.92156863F, 0.015686275F, 1};
  Color _hardCurrencyColor{1, 0, 0, 1};
  Handle<ContinuousSoundInfo> _menuMusic;
  Handle<ContinuousSoundInfo> _inGameMusic;

  TranslationKey _mainUnitName_;
  TranslationKey _softCurrencyName_;
  TranslationKey _hardCurrencyName_;
  TranslationKey _accessoryItemName;
  TranslationKey _trailItem;
  TranslationKey _lootboxName;
  TranslationKey _backgroundName;
  TranslationKey _paintSlotName;

  float _roadWidth = 5;
  // Only the speed at the start, in units a second: at 1, a minute of movement covers 60 units
  // unless the mode changes its speed through the record.
  float _cameraSpeed = 1;
  Option<DailyRewards::Rewards> _maybeDailyRewards;
  Option<AutoGenCurrencyFarmDatas> _maybeAutoGenCurrencyFarmDatas;
  ReadOnlyList<Handle<LootboxData>> _lootboxes;
  ReadOnlyList<Handle<CurrencyData>> _extraCurrencies;
  ReadOnlyList<Handle<UpgradableData>> _upgradables;
  ReadOnlyList<Handle<BackgroundSprite>> _backgrounds;
  SerializedDictionary<Handle<AccessoryItem>, AccessorySlot> _accessorySlots;
  // Owned by the asset and shared by all its scenes, so what belongs to one run lives in the
  // `Init` that the mode creates.
  AnyKind<IGameControlData> _gameControlData;

  // Starting values for the progression tools; `toRecord` does not pass on these three.
  float _softCurrencyGainPerLevel = 500;
  int _minHealth = 250;
  int _maxHealth = 1000;

  // A new field must be listed here as well for content to set it. Wrap a handle in `mayBeUnset`
  // only if the code that reads it copes with an empty one, as `adsManager` does for
  // `_crossPromoData`.
  AUTHORED_FIELDS(nonEmpty(_appName), _version, _versionCode, _adMobAppId, _storeListingId, _signingKeyPath,
                  _signingKeyAlias, _projectId, _sceneName, _appIcons, mayBeUnset(_skyMaterial), _mainUnitName,
                  _softCurrencyName, _hardCurrencyName, _packageName, _adMobRewardedId, _iapKeys,
                  mayBeUnset(_crossPromoData), mayBeUnset(_commonUI), _styleSupplier, _translations, _softCurrencyIcon,
                  _hardCurrencyIcon, _softCurrencyColor, _hardCurrencyColor, _menuMusic, _inGameMusic, _mainUnitName_,
                  _softCurrencyName_, _hardCurrencyName_, _accessoryItemName, _trailItem, _lootboxName, _backgroundName,
                  _paintSlotName, quantity<quantities::RoadWidth>(_roadWidth), _cameraSpeed, _maybeDailyRewards,
                  _maybeAutoGenCurrencyFarmDatas, _lootboxes, _extraCurrencies, _upgradables, _backgrounds,
                  _accessorySlots, _gameControlData, _softCurrencyGainPerLevel, nonZero(_minHealth),
                  nonZero(_maxHealth));
};

}  // namespace brisk
