/*
 * Plays the card's two tweens and advances its animated toggles each frame.
 */
#include "Code/Shop/ShopItemUI.h"

#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, ShopItemUI);

void ShopItemUI::playGranted() const { _grantedTween->manager().play(); }

void ShopItemUI::playEquippedOrOpened() const { _usedTween->manager().play(); }

// `_counting` is absent because `ShopItem` sets it instantly, with no transition to advance.
void ShopItemUI::onFrame() {
  _unlocked.update();
  _selected.update();
  _chosen.update();
  _hidden.update();
}

}  // namespace brisk
