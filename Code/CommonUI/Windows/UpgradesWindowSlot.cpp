/*
 * Fills one row with an offer's name and icon, and plays an animation once that row is chosen.
 * `show` also rewinds the animation, so a row that was chosen before can take a new offer without
 * the old highlight.
 */
#include "Code/CommonUI/Windows/UpgradesWindowSlot.h"

#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/Functional/Exts/Strings.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiRect.h"

namespace brisk {

REGISTER_KIND(Component, UpgradesWindowSlot);

void UpgradesWindowSlot::show(const UpgradeOffer& offer) {
  owner().setName("Row");
  _nameText->setText(Exts::pascalCaseToWords(offer.name));
  _icon->setSprite(offer.icon);
  _chosenTween->manager().stopAndResetToStart();
}

void UpgradesWindowSlot::showAsChosen() {
  owner().setName("Chosen");
  _chosenTween->manager().play();
}

}  // namespace brisk
