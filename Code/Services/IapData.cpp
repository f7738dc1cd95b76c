/*
 * Registers the consumable pack as a kind of `IapData` and grants it by claiming its rewards in
 * list order.
 */
#include "Code/Services/IapData.h"

#include "Code/Economy/IReward.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

REGISTER_KIND(IapData, IapDataConsumable);

// Keeps no record of the grant, so a second call claims everything again. The caller must rule out
// repeats, as `PurchasingManager::apply` does by transaction id.
void IapDataConsumable::apply() const {
  for (const IReward& reward : _rewards) reward.claim();
}

}  // namespace brisk
