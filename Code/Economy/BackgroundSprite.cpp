/*
 * Unlocks a background by appending its id to the player's list; a repeated call appends it again.
 */
#include "Code/Economy/BackgroundSprite.h"

#include "Code/Economy/Currencies.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

REGISTER_KIND(Asset, BackgroundSprite);

void BackgroundSprite::addToUsersInventory() const { appendId(Currencies::instance().unlockedBackgrounds, _id); }

}  // namespace brisk
