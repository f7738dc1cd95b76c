#include "Code/Runner/GenericGame.h"

#include "Code/Economy/TrailItem.h"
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

ReadOnlyList<Handle<IMainUnitData>> GenericGame::allUnitTemplates() const {
  return std::vector<Handle<IMainUnitData>>(_unitTemplates.begin(), _unitTemplates.end());
}

void GenericGame::check(ContentCheck& check) const {
  checkUnitTemplates(allUnitTemplates(), check);
  check.require(_roadSegments >= 2, "_roadSegments must be at least 2");
  check.require(_mapLength > 0, "_mapLength must be above 0");
  for (const auto rule : _obstacles) {
    if (!rule || rule->obstacles().empty()) continue;
    check.require(SpawnPlanner::cursorAfter(0, *rule, _blocksRowEveryXTraveled) > 0,
                  "the rule " + rule->name() + " would keep the next group from lying further ahead");
  }
}

}  // namespace brisk::runner
