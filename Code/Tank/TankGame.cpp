/*
 * Registers the tank game as a kind of game, creates its runs and checks its content. `createInit`
 * takes the level from the level selection and hands over the settings by reference, so the game
 * object must outlive the runs it creates. `check` covers the rules that involve several fields,
 * every gun or the surrounding game data.
 */
#include "Code/Tank/TankGame.h"

#include <fmt/core.h>

#include "Code/Economy/TrailItem.h"
#include "Code/Frame/GameData.h"
#include "Code/Frame/Roadside.h"
#include "Code/Frame/SimpleProjectile.h"
#include "Code/Frame/UnitSelection.h"
#include "Code/Tank/Blocks/RowPatterns.h"
#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/TankGameInit.h"
#include "Code/Tank/UI/TankUI.h"
#include "Code/Tank/Upgrades/UpgradeGates3.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk::tank {

REGISTER_KIND(IGameControlData, TankGame);

std::unique_ptr<IGameControlData::Init> TankGame::createInit(const DataFromGameData& dfg) const {
  return std::make_unique<Init>(*this, CommonGameInitData::forMode(*this, _levelSelection->levelIndex(), dfg));
}

ReadOnlyList<Handle<IMainUnitData>> TankGame::allUnitTemplates() const {
  return std::vector<Handle<IMainUnitData>>(_tankTemplates.begin(), _tankTemplates.end());
}

void TankGame::check(ContentCheck& check) const {
  // One row spacing has to fit between the boss threshold and the map's end, with room to spare.
  // For a length of 100 and a spacing of 5, a share of 0.95 fails, as 95 + 5 reaches 100.
  if (bossThreshold() + _blocksRowEveryXTraveled >= _mapLength) {
    check.failField("_bossThreshold", "the map ends before the boss can start",
                    fmt::format("below {:g}", 1 - _blocksRowEveryXTraveled / _mapLength));
  }
  for (const GunTypeUpgradeType gun : enumValues<GunTypeUpgradeType>()) {
    check.require(_projectileTemplates.containsKey(gun), "there is no projectile for " + toText(gun));
  }
  checkUnitTemplates(allUnitTemplates(), check);
  // Camera speed and road width belong to `GameData`, so they are checked only when the owner is
  // one.
  if (const auto game = check.owner().as<GameData>()) {
    check.requireQuantity<quantities::Speed>(*game, "_cameraSpeed");
    if (game->roadWidth() > widestRoad) {
      check.failField(*game, "_roadWidth", fmt::format("{:g} is too wide for the rows of blocks", game->roadWidth()),
                      fmt::format("{:g} at most", widestRoad));
    }
  }
}

}  // namespace brisk::tank
