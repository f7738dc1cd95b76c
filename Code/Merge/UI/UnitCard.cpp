/*
 * Fills the widgets shared by the unit popups from one unit's data.
 */
#include "Code/Merge/UI/UnitCard.h"

#include "Code/Economy/GamesExts.h"
#include "Code/Lib/UI/BindText.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::merge {

void UnitCard::describe(const MergeMainUnit& unit, const ITracker& tracker) const {
  _icon->setSprite(unit.icon());
  bindText(_nameText, unit.displayName().getRx(), tracker);
  // Health and damage are written once, so unlike the name they need another call to change.
  _hp->setText(GamesExts::toMinimalString(unit.initialHealth(), true));
  _attack->setText(GamesExts::toMinimalString(unit.damage(), true));
}

}  // namespace brisk::merge
