/*
 * Registers the asset kind and puts its id through the same check as shop listings.
 */
#include "Code/Economy/UpgradableData.h"

#include "Code/Economy/StoredId.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

REGISTER_KIND(Asset, UpgradableData);

void UpgradableData::check(ContentCheck& check) const { checkStoredId(_id, check); }

}  // namespace brisk
