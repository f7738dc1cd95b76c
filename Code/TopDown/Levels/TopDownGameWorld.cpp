/*
 * Registers the world as an asset kind, where the types its header only declares are complete.
 */
#include "Code/TopDown/Levels/TopDownGameWorld.h"

#include "Code/TopDown/Levels/ExtraObjectVisual.h"
#include "Code/TopDown/Levels/TileVisual.h"
#include "Code/TopDown/Levels/TopDownGameEnemyUnit.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Engine/Assets/Register.h"

namespace brisk::topdown {

REGISTER_KIND(Asset, TopDownGameWorld);

}  // namespace brisk::topdown
