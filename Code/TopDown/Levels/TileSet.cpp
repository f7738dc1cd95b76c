/*
 * Registers the tile palette as an asset kind.
 */
#include "Code/TopDown/Levels/TileSet.h"

#include "Code/TopDown/Levels/TileVisual.h"
#include "Engine/Assets/Register.h"

namespace brisk::topdown {

REGISTER_KIND(Asset, TileSet);

}  // namespace brisk::topdown
