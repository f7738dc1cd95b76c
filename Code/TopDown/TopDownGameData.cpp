/*
 * Registers the mode's configuration and answers the frame's questions about it, chiefly by
 * creating a run and listing the unit templates. The level tool's tile pass is here too.
 */
#include "Code/TopDown/TopDownGameData.h"

#include <stdexcept>

#include "Code/Frame/DamageNumberVisual.h"
#include "Code/Frame/UnitSelection.h"
#include "Code/TopDown/LevelUpView.h"
#include "Code/TopDown/Levels/TileVisual.h"
#include "Code/TopDown/Lobby.h"
#include "Code/TopDown/TopDownGameInit.h"
#include "Code/TopDown/TopDownGameUI.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {

REGISTER_KIND(IGameControlData, TopDownGameData);

AnyKind<ILevelSelection> TopDownGameData::levelSelection() const {
  // Each call makes a new object, so callers share no instance.
  return AnyKind<ILevelSelection>::make<ILevelSelection::NoSelection>();
}

std::unique_ptr<IGameControlData::Init> TopDownGameData::createInit(const DataFromGameData& dfg) const {
  // Every run plays the first world. The stored index only counts the wins.
  return std::make_unique<Init>(*this, CommonGameInitData::forMode(*this, 0, dfg));
}

ReadOnlyList<Handle<IMainUnitData>> TopDownGameData::allUnitTemplates() const {
  // Copied one by one, because a list of derived handles is not itself a list of base handles.
  return std::vector<Handle<IMainUnitData>>(_unitTemplates.begin(), _unitTemplates.end());
}

void TopDownGameData::generateProgression(const ProgressionInputs& /*inputs*/) {
  throw std::logic_error("generateProgression is not implemented");
}

void TopDownGameData::updateAllTiles(const PlacedTiles& all) {
  for (const auto& [cell, tile] : all) {
    // Cells without a tile are skipped. Each tile gets the whole map, so its rules can look at the
    // cells around it.
    if (tile) tile->apply(all, cell);
  }
}

void TopDownGameData::check(ContentCheck& check) const { checkUnitTemplates(allUnitTemplates(), check); }

}  // namespace brisk::topdown
