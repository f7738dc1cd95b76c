/*
 * Holds the settings of the road runner as content gives them and offers them read-only. A run
 * takes them through the getters, both while it is built and while it plays, and writes none of
 * them back. The field list at the end names the members that content fills and puts bounds on the
 * quantities, and `check` adds the rules that go beyond a single bound.
 */
#pragma once

#include <vector>

#include "Code/Economy/Quantities.h"
#include "Code/Frame/IGameControlData.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Code/Runner/IGenericGameEnding.h"

namespace brisk {
class ParticleSystem;
class Roadside;
}  // namespace brisk

namespace brisk::runner {

// Named but not included, because the header of `GenericGameUI` includes this one and the two
// would form a circle.
class GenericGameUI;
class GenericMainUnit;
class ObstaclesEntry;

/// The road runner, as content configures it. `GenericGame::Init` is one run of it.
class GenericGame final : public IGameControlData {
 public:
  // Only declared here, which keeps the run's collaborators out of this header. Code that uses a
  // run includes GenericGameInit.h.
  class Init;

  AnyKind<ILevelSelection> levelSelection() const override;
  std::unique_ptr<IGameControlData::Init> createInit(const DataFromGameData& dfg) const override;
  Option<Handle<Sprite>> roadTexture() const override { return _roadTexture; }
  ReadOnlyList<Handle<IMainUnitData>> allUnitTemplates() const override;
  ReadOnlyList<Handle<TrailItem>> trailItems() const override { return _trailItems; }

  float sidewaysSpeed() const { return _sidewaysSpeed; }
  float mapLength() const { return _mapLength; }
  /// The gap between two groups of obstacles.
  float blocksRowEveryXTraveled() const { return _blocksRowEveryXTraveled; }
  float obstacleStartingOffset() const { return _obstacleStartingOffset; }
  float maxRoadBendAngle() const { return _maxRoadBendAngle; }
  int roadSegments() const { return _roadSegments; }
  Option<Handle<Roadside>> roadside() const { return _roadside; }
  Handle<SceneObject> cameraPosMainMenu() const { return _cameraPosMainMenu; }
  Handle<SceneObject> shopCameraPos() const { return _shopCameraPos; }
  Handle<ParticleSystem> damageParticles() const { return _damageParticles; }
  Handle<GenericGameUI> uiTemplate() const { return _uiTemplate; }
  // The same units as `allUnitTemplates`, but by reference and in the runner's own type.
  const ReadOnlyList<Handle<GenericMainUnit>>& unitTemplates() const { return _unitTemplates; }
  const ReadOnlyList<Handle<ObstaclesEntry>>& obstacles() const { return _obstacles; }

  // Dereferences without a test, which relies on the member starting out as `Nothing` and not
  // empty.
  const IGenericGameEnding& ending() const { return *_ending; }
  const IEffectActions& onLevelFailed() const { return _onLevelFailed; }
  const IEffectActions& onLevelFinished() const { return _onLevelFinished; }
  /// On offer for an ad after a finished run.
  const RewardsSet& extraRewards() const { return _extraRewards; }
  const RewardsSet& rewardsOnBeatingBestDistance() const { return _rewardsOnBeatingBestDistance; }

  // Opens the label of a sale, and the word below stands between the two amounts, as in "Sell 5
  // for 20".
  const TranslationKey& sellWord() const { return _sellWord; }
  const TranslationKey& forWord() const { return _forWord; }
  const TranslationKey& buyWord() const { return _buyWord; }
  // The title of the whole recipe tab, while the word below follows a currency's name to label one
  // recipe.
  const TranslationKey& recipesWord() const { return _recipesWord; }
  const TranslationKey& recipeWord() const { return _x_recipeWord; }
  const TranslationKey& healthWord() const { return _x_hpWord; }
  const TranslationKey& watchAdToGainExtraRewards() const { return _watchAdToGainExtraRewards; }
  // Joined with the level number on the start button.
  const TranslationKey& startLevelWord() const { return _startLevel_x; }

 private:
  void check(ContentCheck& check) const;

  float _sidewaysSpeed = 0;
  float _mapLength = 0;
  // The content check runs each obstacle rule with this gap and fails a pair that would not move
  // the next group ahead.
  float _blocksRowEveryXTraveled = 0;
  float _maxRoadBendAngle = 35;
  float _obstacleStartingOffset = 0;
  // The content check refuses 0 and 1, so 2 is the least that passes.
  int _roadSegments = 25;
  Handle<SceneObject> _cameraPosMainMenu;
  Handle<SceneObject> _shopCameraPos;
  TranslationKey _sellWord;
  TranslationKey _forWord;
  TranslationKey _buyWord;
  TranslationKey _recipesWord;
  TranslationKey _x_recipeWord;
  TranslationKey _x_hpWord;
  TranslationKey _watchAdToGainExtraRewards;
  TranslationKey _startLevel_x;
  Option<Handle<Sprite>> _roadTexture;
  // May be left out, and the run then places no roadside.
  Option<Handle<Roadside>> _roadside;
  Handle<ParticleSystem> _damageParticles;
  Handle<GenericGameUI> _uiTemplate;
  ReadOnlyList<Handle<GenericMainUnit>> _unitTemplates;
  ReadOnlyList<Handle<TrailItem>> _trailItems;
  IEffectActions _onLevelFailed;
  IEffectActions _onLevelFinished;
  ReadOnlyList<Handle<ObstaclesEntry>> _obstacles;
  RewardsSet _extraRewards;
  RewardsSet _rewardsOnBeatingBestDistance;
  // The default gives `ending` something to return when content names none.
  AnyKind<IGenericGameEnding> _ending = AnyKind<IGenericGameEnding>::make<IGenericGameEnding::Nothing>();
  /// Content may name one, but the runner always keeps its level in the preference store.
  AnyKind<ILevelSelection> _levelSelection = AnyKind<ILevelSelection>::make<ILevelSelection::NoSelection>();
  // The map length must not be 0 because level progress is the distance traveled divided by it. A
  // new member needs an entry in this list to be filled from content.
  AUTHORED_FIELDS(quantity<quantities::Speed>(_sidewaysSpeed), nonZero(quantity<quantities::Distance>(_mapLength)),
                  quantity<quantities::Distance>(_blocksRowEveryXTraveled), _maxRoadBendAngle,
                  quantity<quantities::Distance>(_obstacleStartingOffset), quantity<quantities::Count>(_roadSegments),
                  _cameraPosMainMenu, _shopCameraPos, _sellWord, _forWord, _buyWord, _recipesWord, _x_recipeWord,
                  _x_hpWord, _watchAdToGainExtraRewards, _startLevel_x, _roadTexture, _roadside, _damageParticles,
                  _uiTemplate, _unitTemplates, _trailItems, _onLevelFailed, _onLevelFinished, _obstacles, _extraRewards,
                  _rewardsOnBeatingBestDistance, _ending, _levelSelection);
};

}  // namespace brisk::runner
