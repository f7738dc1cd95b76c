/*
 * Adds a box to the player's stored counts under its id, so claiming the same box twice leaves two
 * to open.
 */
#include "Code/Economy/LootboxData.h"

#include "Code/Economy/Currencies.h"
#include "Code/Economy/StoredId.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

REGISTER_KIND(Asset, LootboxData);

void LootboxData::addToUsersInventory() const { addAmount(Currencies::instance().lootboxes, _id, 1); }

void LootboxData::check(ContentCheck& check) const { checkStoredId(_id, check); }

}  // namespace brisk
