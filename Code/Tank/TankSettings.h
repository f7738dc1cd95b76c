/*
 * Holds the content of the tank game: measures of the map, texts, templates and sounds, with their
 * rules in the list at the end. `TankGame` inherits it, and a run reads it through the `backing`
 * reference of its `RunContext`, so nothing is copied for a run. Two helpers derive values that
 * several parts need in the same form, the boss's distance and an upgrade's name. Rules that span
 * several fields are in `TankGame::check`.
 */
#pragma once

#include "Code/Economy/Quantities.h"
#include "Code/Economy/RewardsSet.h"
#include "Code/Frame/ILevelSelection.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Lib/Sounds/ContinuousSoundInfo.h"
#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Code/Tank/Upgrades/UpgradeType.h"
#include "Engine/Assets/AnyKind.h"

namespace brisk {
// Declared only, as the handles below do not need the full types. A source that uses what is
// inside one includes its header.
class ParticleSystem;
class Roadside;
class SimpleProjectile;
class Sprite;
class TrailItem;
}  // namespace brisk

namespace brisk::tank {

class SimpleBlock;
class Tank;
class TankUI;
class UpgradeGates3;

/// Everything that a designer sets in the tank game. A run sees it read-only.
struct TankSettings {
  /// The distance at which the rows stop and the boss comes.
  float bossThreshold() const { return _mapLength * _bossThreshold; }
  /// In the chosen language.
  IRxVal<std::string> upgradeName(UpgradeType type, const std::string& ifMissing = {}) const {
    // An upgrade with no entry gets `ifMissing` wrapped as a reactive value, so callers handle
    // both cases alike.
    const auto entry = _upgradeNames.get(type);
    return entry ? entry->getRx() : RxVal::cached(ifMissing);
  }

  // Handed to the steering when `RunContext` is built.
  float _sidewaysSpeed = 0;
  /// No row lies beyond it.
  float _mapLength = 0;
  // Distance from one row to the next. The boss threshold plus one such step must stay below
  // `_mapLength`.
  float _blocksRowEveryXTraveled = 0;
  /// A share of the map's length.
  float _bossThreshold = 0;
  int _upgradesRowEveryXItems = 0;
  // Three unless the content says otherwise; zero is ruled out below.
  int _subLevelsPerlevel = 3;
  // Also the view for offline earnings, the wheel and the daily rewards.
  Handle<SceneObject> _cameraPosMainMenu;
  /// Lifts the tank clear of the shop's panel. Without it the shop has the menu's view.
  Option<Handle<SceneObject>> _shopCameraPos;

  // Needs an entry for every gun, and `TankGame::check` reports each one that is absent. The two
  // tables below may have gaps: such a gun simply shows no explosion or no muzzle flash.
  SerializedDictionary<GunTypeUpgradeType, Handle<SimpleProjectile>> _projectileTemplates;
  /// That of the rockets also marks a crash.
  SerializedDictionary<GunTypeUpgradeType, Handle<ParticleSystem>> _explosionTemplates;
  SerializedDictionary<GunTypeUpgradeType, Handle<ParticleSystem>> _muzzleTemplates;
  Handle<SimpleProjectile> _droneProjectileTemplate;

  Handle<Sprite> _fireRateIcon;
  Handle<Sprite> _damageIcon;
  TranslationKey _fireRateWord;
  TranslationKey _damageWord;
  TranslationKey _upgradesWord;
  TranslationKey _level_x_word;
  TranslationKey _fireRateDescription;
  TranslationKey _damageDescription;
  TranslationKey _upgradeWord;
  // Goes with the ad offer on the finish screen.
  TranslationKey _watchAdToGainExtraRewards;
  TranslationKey _startLevel_x;
  // The source of `upgradeName`. The list at the end asks for an entry for every type.
  SerializedDictionary<UpgradeType, TranslationsEntry> _upgradeNames;

  Handle<SimpleBlock> _blockTemplate;
  Handle<Tank> _friendTemplate;
  Handle<SceneObject> _blockTemplateShadow;
  Option<Handle<Sprite>> _roadTexture;
  // Without it the run puts up no roadside.
  Option<Handle<Roadside>> _roadside;
  Handle<SceneObject> _conveyorBeltTemplate;
  Handle<SceneObject> _sawTemplate;
  // Also what `allUnitTemplates` returns, converted to the frame's own unit type.
  ReadOnlyList<Handle<Tank>> _tankTemplates;
  ReadOnlyList<Handle<TrailItem>> _trailItems;
  // Its gates, inactive ones included, prepare their sprites when a run is built, so that this is
  // not left to the middle of play.
  Handle<UpgradeGates3> _upgradeGatesTemplate;
  Handle<TankUI> _tankUITemplate;
  /// What an ad at the finish adds.
  RewardsSet _extraRewards;

  // Each sound from here to `_drillHitSound` may stay unset, as `Feedback` tests the handle before
  // it plays.
  Handle<SingleSoundInfo> _upgradeSound;
  Handle<SingleSoundInfo> _shieldBreakSound;
  Handle<SingleSoundInfo> _laserShotSound;
  Handle<SingleSoundInfo> _mainShotSound;
  Handle<SingleSoundInfo> _blockHitSound;
  Handle<SingleSoundInfo> _flamethrowerShotSound;
  Handle<SingleSoundInfo> _blockDestroyedSound;
  Handle<SingleSoundInfo> _playerDieSound;
  Handle<SingleSoundInfo> _rocketShotSound;
  Handle<SingleSoundInfo> _shotgunShotSound;
  Handle<SingleSoundInfo> _plasmaShotSound;
  Handle<SingleSoundInfo> _ultrasoundShotSound;
  Handle<SingleSoundInfo> _thunderShotSound;
  Handle<SingleSoundInfo> _minigunShotSound;
  Handle<SingleSoundInfo> _sniperShotSound;
  // Heard at most once a frame, at the place of the first explosion, whichever gun caused it.
  Handle<SingleSoundInfo> _explosionSound;
  Handle<SingleSoundInfo> _levelFailedSound;
  Handle<SingleSoundInfo> _levelCompleteSound;
  // This and the next are of the continuous kind, which `Feedback::keepPlaying` takes with a new
  // position on each call.
  Handle<ContinuousSoundInfo> _sawHitSound;
  Handle<ContinuousSoundInfo> _drillHitSound;

  // Gives the level that a run is created for. Outside the endless mode, the exit from a finished
  // level moves its index on by one.
  AnyKind<ILevelSelection> _levelSelection;

  // Ties fields to their rules: a kind of quantity, a ban on zero, or leave to stay unset. The ban
  // matters for `_mapLength`, which is also a divisor in `TankGame::check`. The sideways speed and
  // the row spacing carry no such ban.
  AUTHORED_FIELDS(quantity<quantities::Speed>(_sidewaysSpeed), nonZero(quantity<quantities::Distance>(_mapLength)),
                  quantity<quantities::Spacing>(_blocksRowEveryXTraveled),
                  nonZero(quantity<quantities::Fraction>(_bossThreshold)),
                  nonZero(quantity<quantities::Count>(_upgradesRowEveryXItems)),
                  nonZero(quantity<quantities::SpawnedAtOnce>(_subLevelsPerlevel)), _cameraPosMainMenu, _shopCameraPos,
                  _projectileTemplates, _explosionTemplates, _muzzleTemplates, _droneProjectileTemplate, _fireRateIcon,
                  _damageIcon, _fireRateWord, _damageWord, _upgradesWord, _level_x_word, _fireRateDescription,
                  _damageDescription, _upgradeWord, _watchAdToGainExtraRewards, _startLevel_x,
                  requireAllKeys(_upgradeNames), _blockTemplate, _friendTemplate, _blockTemplateShadow, _roadTexture,
                  _roadside, _conveyorBeltTemplate, _sawTemplate, _tankTemplates, _trailItems, _upgradeGatesTemplate,
                  _tankUITemplate, _extraRewards, mayBeUnset(_upgradeSound), mayBeUnset(_shieldBreakSound),
                  mayBeUnset(_laserShotSound), mayBeUnset(_mainShotSound), mayBeUnset(_blockHitSound),
                  mayBeUnset(_flamethrowerShotSound), mayBeUnset(_blockDestroyedSound), mayBeUnset(_playerDieSound),
                  mayBeUnset(_rocketShotSound), mayBeUnset(_shotgunShotSound), mayBeUnset(_plasmaShotSound),
                  mayBeUnset(_ultrasoundShotSound), mayBeUnset(_thunderShotSound), mayBeUnset(_minigunShotSound),
                  mayBeUnset(_sniperShotSound), mayBeUnset(_explosionSound), mayBeUnset(_levelFailedSound),
                  mayBeUnset(_levelCompleteSound), mayBeUnset(_sawHitSound), mayBeUnset(_drillHitSound),
                  _levelSelection);
};

}  // namespace brisk::tank
