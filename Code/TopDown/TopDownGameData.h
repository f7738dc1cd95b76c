/*
 * Holds the authored content of the mode and hands it out through read-only getters. `createInit`
 * starts a run, which keeps reading templates, worlds and effects from here while its own changing
 * state lives in `Init`. Optional views must be tested before they are instantiated, as the run's
 * constructor does.
 */
#pragma once

#include "Code/Frame/IGameControlData.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/TopDown/Levels/TileRules.h"
#include "Code/TopDown/Upgrades/UpgradeOffers.h"

namespace brisk {
class DamageNumberVisual;
struct ProgressionInputs;
}  // namespace brisk

namespace brisk::topdown {

class LevelUpView;
class Lobby;
class TopDownGameMainUnit;
class TopDownGameUI;
class TopDownGameWorld;

/// The top-down shooter, as content configures it. `TopDownGameData::Init` is one run of it.
class TopDownGameData final : public IGameControlData {
 public:
  // Only declared here, so code that just reads the configuration does not need the run's
  // definition, which is in TopDownGameInit.h.
  class Init;

  AnyKind<ILevelSelection> levelSelection() const override;
  std::unique_ptr<IGameControlData::Init> createInit(const DataFromGameData& dfg) const override;
  // The ground comes with each room instead, whose plan carries the world's background template.
  Option<Handle<Sprite>> roadTexture() const override { return None; }
  // Builds a new list of base handles at each call, while `unitTemplates()` refers to the stored
  // one.
  ReadOnlyList<Handle<IMainUnitData>> allUnitTemplates() const override;
  ReadOnlyList<Handle<TrailItem>> trailItems() const override { return {}; }

  const ReadOnlyList<Handle<TopDownGameMainUnit>>& unitTemplates() const { return _unitTemplates; }
  Handle<TopDownGameUI> uiTemplate() const { return _uiTemplate; }
  // When set, it is put up only if no run is already playing once the screens are wired.
  Option<Handle<Lobby>> lobby() const { return _lobby; }
  Option<Handle<LevelUpView>> levelUpView() const { return _levelUpView; }
  const TranslationKey& healthWord() const { return _x_hpWord; }
  Handle<DamageNumberVisual> damageNumberTemplate() const { return _damageNumberTemplate; }
  const UpgradesDatas& upgradesDatas() const { return _upgradesDatas; }
  Handle<SceneObject> xpOrbTemplate() const { return _xpOrbTemplate; }
  const ReadOnlyList<Handle<TopDownGameWorld>>& worlds() const { return _worlds; }
  // Invoked once for a frame in which experience came in, not once for each orb.
  const IEffectActions& onXpCollected() const { return _onXpCollected; }
  const IEffectActions& onLevelFailed() const { return _onLevelFailed; }
  const IEffectActions& onLevelFinished() const { return _onLevelFinished; }

  /// For tools. This mode has no progression generator: it throws `std::logic_error`.
  [[noreturn]] static void generateProgression(const ProgressionInputs& inputs);
  /// For the level tool: applies every placed tile's neighbour rules.
  static void updateAllTiles(const PlacedTiles& all);

 private:
  void check(ContentCheck& check) const;

  ReadOnlyList<Handle<TopDownGameMainUnit>> _unitTemplates;
  Handle<TopDownGameUI> _uiTemplate;
  Option<Handle<Lobby>> _lobby;
  Option<Handle<LevelUpView>> _levelUpView;
  TranslationKey _x_hpWord;
  Handle<DamageNumberVisual> _damageNumberTemplate;
  // Needs an entry for every key, so a new key means new content here too.
  UpgradesDatas _upgradesDatas;
  Handle<SceneObject> _xpOrbTemplate;
  // The order counts: every run plays the world at index 0.
  ReadOnlyList<Handle<TopDownGameWorld>> _worlds;
  IEffectActions _onXpCollected;
  IEffectActions _onLevelFailed;
  IEffectActions _onLevelFinished;
  // Says which content may not be left out, which the declarations above do not show: at least one
  // world, and all keys of the upgrades.
  AUTHORED_FIELDS(_unitTemplates, _uiTemplate, _lobby, _levelUpView, _x_hpWord, _damageNumberTemplate,
                  requireAllKeys(_upgradesDatas), _xpOrbTemplate, nonEmpty(_worlds), _onXpCollected, _onLevelFailed,
                  _onLevelFinished);
};

}  // namespace brisk::topdown
