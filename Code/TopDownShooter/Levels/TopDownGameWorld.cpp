/*
 * Registers `TopDownGameWorld` as an asset kind, here and not in its header because registering is
 * what instantiates a type's field list.
 */
#include "Code/TopDownShooter/Levels/TopDownGameWorld.h"

#include "Code/TopDownShooter/Levels/ExtraObjectVisual.h"
#include "Code/TopDownShooter/Levels/TileVisual.h"
#include "Code/TopDownShooter/Levels/TopDownGameLevel.h"
#include "Code/TopDownShooter/Units/TopDownGameEnemyUnit.h"
#include "Engine/Assets/Register.h"

namespace brisk::topdown {

REGISTER_KIND(Asset, TopDownGameWorld);

}  // namespace brisk::topdown
