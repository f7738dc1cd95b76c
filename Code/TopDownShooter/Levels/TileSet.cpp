/*
 * Registers `TileSet` as a kind of asset that content can name.
 */
#include "Code/TopDownShooter/Levels/TileSet.h"

#include "Code/TopDownShooter/Levels/TileVisual.h"
#include "Engine/Assets/Register.h"

namespace brisk::topdown {

REGISTER_KIND(Asset, TileSet);

}  // namespace brisk::topdown
