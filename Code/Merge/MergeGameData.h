#pragma once

#include "Code/Economy/Quantities.h"
#include "Code/Frame/IGameControlData.h"
#include "Code/Frame/ProgressionInputs.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Code/Merge/AutoTesterBehaviour.h"
#include "Code/Services/RemoteConfigValue.h"

namespace brisk {
class DamageNumberVisual;
class ParticleSystem;
}  // namespace brisk

namespace brisk::merge {

class MergeGameGrids;
class MergeUI;

/// The merge game, as content configures it. `MergeGameData::Init` is one level of it.
class MergeGameData final : public IGameControlData {
 public:
  class Init;

  /// Scales the enemy's army.
  static RemoteConfigFloat difficultyMultiplier;
  /// For tools: the game whose auto-tester presets were listed last. Null before that, and once it is unloaded.
  static const MergeGameData* editorInstance;

  ~MergeGameData() override;

  /// A tool calls these two around its list of the presets.
  void beforeAutoTesterBehaviours() const { editorInstance = this; }
  void afterAutoTesterBehaviours() const {}

  AnyKind<ILevelSelection> levelSelection() const override;
  std::unique_ptr<IGameControlData::Init> createInit(const DataFromGameData& dfg) const override;
  Option<Handle<Sprite>> roadTexture() const override { return None; }
  /// Only the unit that a new player starts with.
  ReadOnlyList<Handle<IMainUnitData>> allUnitTemplates() const override { return {_firstMeleeUnitTemplate}; }
  ReadOnlyList<Handle<TrailItem>> trailItems() const override { return {}; }

  Handle<MergeMainUnit> firstMeleeUnitTemplate() const { return _firstMeleeUnitTemplate; }
  Handle<MergeMainUnit> firstRangedUnitTemplate() const { return _firstRangedUnitTemplate; }
  UnitChain meleeUnitTemplates() const;
  UnitChain rangedUnitTemplates() const;
  /// Both chains, the melee one first.
  ReadOnlyList<Handle<MergeMainUnit>> bothChains() const;
  /// What the enemy's army may cost in a level, counted from 0.
  float armyValue(int level) const;
  /// The first level whose army may cost a grid full of the strongest unit: no later army can be stronger, so a level
  /// stored beyond it, by a hand or a spoiled save, is played as this one.
  int lastLevel() const;
  /// The stored level, within the last.
  int levelToPlay() const;
  bool isAutomated() const { return autoTesterBehaviour.isSome(); }

  /// For tools: fills in the numbers of both chains' templates. Each unit comes out nearly twice as strong as the last.
  void generateProgression(const ProgressionInputs& inputs = {}) const;

  Handle<MergeUI> uiTemplate() const { return _uiTemplate; }
  Handle<MergeGameGrids> gridsTemplate() const { return _gridsTemplate; }
  Handle<DamageNumberVisual> damageNumberTemplate() const { return _damageNumberTemplate; }
  const TranslationKey& healthWord() const { return _x_hpWord; }
  const TranslationKey& startBattleWord() const { return _startBattleWord; }

  Handle<ParticleSystem> onNewUnitSpawnedParticle() const { return _onNewUnitSpawnedParticle; }
  Handle<ParticleSystem> onNewUnitMergeParticle() const { return _onNewUnitMergeParticle; }
  Handle<ParticleSystem> onRegularUnitMergeParticle() const { return _onRegularUnitMergeParticle; }
  const IEffectActions& onLevelFailed() const { return _onLevelFailed; }
  const IEffectActions& onLevelFinished() const { return _onLevelFinished; }
  const IEffectActions& onUnitPickup() const { return _onUnitPickup; }
  const IEffectActions& onUnitDrop() const { return _onUnitDrop; }
  const IEffectActions& onUnitCellChange() const { return _onUnitCellChange; }
  const IEffectActions& onUnitMerge() const { return _onUnitMerge; }
  const IEffectActions& onNewUnitMerge() const { return _onNewUnitMerge; }
  const IEffectActions& onNewUnitSpawned() const { return _onNewUnitSpawned; }

 private:
  void check(ContentCheck& check) const;

  int _generationSeed = 0;
  /// The scale of the enemy's army, and of the first units' numbers.
  float _damagePerLevel = 21;
  float _meleeAttackInterval = 1.2F;
  float _rangedAttackInterval = 3.5F;
  Handle<MergeMainUnit> _firstMeleeUnitTemplate;
  Handle<MergeMainUnit> _firstRangedUnitTemplate;
  Handle<MergeUI> _uiTemplate;
  TranslationKey _x_hpWord;
  TranslationKey _startBattleWord;
  Handle<MergeGameGrids> _gridsTemplate;
  Handle<DamageNumberVisual> _damageNumberTemplate;
  Handle<ParticleSystem> _onNewUnitSpawnedParticle;
  Handle<ParticleSystem> _onNewUnitMergeParticle;
  Handle<ParticleSystem> _onRegularUnitMergeParticle;
  IEffectActions _onLevelFailed;
  IEffectActions _onLevelFinished;
  IEffectActions _onUnitPickup;
  IEffectActions _onUnitDrop;
  IEffectActions _onUnitCellChange;
  IEffectActions _onUnitMerge;
  IEffectActions _onNewUnitMerge;
  IEffectActions _onNewUnitSpawned;
  ReadOnlyList<AutoTesterBehaviour> _autoTesterBehaviours;
  Option<AutoTesterBehaviour> autoTesterBehaviour;
  AUTHORED_FIELDS(_generationSeed, nonZero(quantity<quantities::Count>(_damagePerLevel)),
                  quantity<quantities::Interval>(_meleeAttackInterval),
                  quantity<quantities::Interval>(_rangedAttackInterval), _firstMeleeUnitTemplate,
                  _firstRangedUnitTemplate, _uiTemplate, _x_hpWord, _startBattleWord, _gridsTemplate,
                  _damageNumberTemplate, _onNewUnitSpawnedParticle, _onNewUnitMergeParticle,
                  _onRegularUnitMergeParticle, _onLevelFailed, _onLevelFinished, _onUnitPickup, _onUnitDrop,
                  _onUnitCellChange, _onUnitMerge, _onNewUnitMerge, _onNewUnitSpawned, _autoTesterBehaviours,
                  autoTesterBehaviour);
};

}  // namespace brisk::merge
