/*
 * Builds a run from the runner's authored content and checks that content for values a run could
 * not work with. `createInit` takes the level index from `levelSelection` and hands it on with
 * this configuration. The checks look at the unit templates, the road, the speed and the spacing
 * of obstacles.
 */
#include "Code/Runner/GenericGame.h"

#include <fmt/core.h>

#include "Code/Economy/TrailItem.h"
#include "Code/Frame/GameData.h"
#include "Code/Frame/Roadside.h"
#include "Code/Frame/UnitSelection.h"
#include "Code/Runner/GenericGameInit.h"
#include "Code/Runner/GenericGameUI.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::runner {

REGISTER_KIND(IGameControlData, GenericGame);

AnyKind<ILevelSelection> GenericGame::levelSelection() const {
  return AnyKind<ILevelSelection>::make<ILevelSelection::NoSelection>();
}

std::unique_ptr<IGameControlData::Init> GenericGame::createInit(const DataFromGameData& dfg) const {
  return std::make_unique<Init>(*this, CommonGameInitData::forMode(*this, levelSelection()->levelIndex(), dfg));
}

// The interface asks for handles of the base type, so the typed list is copied handle by handle.
ReadOnlyList<Handle<IMainUnitData>> GenericGame::allUnitTemplates() const {
  return std::vector<Handle<IMainUnitData>>(_unitTemplates.begin(), _unitTemplates.end());
}

void GenericGame::check(ContentCheck& check) const {
  checkUnitTemplates(allUnitTemplates(), check);
  // Below 0 is the marker's to refuse.
  if (_roadSegments >= 0 && _roadSegments < 2)
    check.failField("_roadSegments", fmt::format("{} is too few", _roadSegments), "2 to 1000000");
  // The run moves by the game's speed, which a mode that stands still may leave at 0.
  if (const auto game = check.owner().as<GameData>()) check.requireQuantity<quantities::Speed>(*game, "_cameraSpeed");
  for (const auto rule : _obstacles) {
    // A null rule has to be passed over before it is used, and one without obstacles has no group
    // to space out.
    if (!rule || rule->obstacles().empty()) continue;
    check.require(SpawnPlanner::cursorAfter(0, *rule, _blocksRowEveryXTraveled) > 0,
                  "the rule " + rule->name() + " would keep the next group from lying further ahead");
  }
}

}  // namespace brisk::runner
