/*
 * Keeps an extra object and an enemy from sharing a cell when set through the setters, and derives
 * what a cell blocks from its tile.
 */
#include "Code/TopDown/Levels/TileEntry.h"

#include "Code/TopDown/Levels/TileVisual.h"

namespace brisk::topdown {

void TileEntry::setExtraObject(Handle<ExtraObjectVisual> object) {
  _extraObject = object;
  _enemyUnitEntry = {};
}

void TileEntry::setEnemyUnitEntry(Handle<TopDownGameEnemyUnit> enemy) {
  _enemyUnitEntry = enemy;
  _extraObject = {};
}

bool TileEntry::blocksWalking() const { return _template && _template->maybeCollider(); }

// blocksWalking() also guards against an unset tile.
bool TileEntry::blocksProjectiles() const { return blocksWalking() && _template->blocksProjectiles(); }

}  // namespace brisk::topdown
