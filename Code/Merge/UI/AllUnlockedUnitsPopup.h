/*
 * Declares a popup that lists units and the card it copies for each, which adds an unlocked mark
 * to the common `UnitCard`.
 */
#pragma once

#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Merge/UI/UnitCard.h"
#include "Code/Merge/UI/UnitListPopup.h"

namespace brisk::merge {

class AllUnlockedUnitsPopupItem final : public UnitCard {
 public:
  void init(Handle<MergeMainUnit> unit, bool unlocked, const ITracker& tracker);

 private:
  StateToggleBool _unlocked;
  AUTHORED_FIELDS_AFTER(UnitCard, _unlocked);
};

/// Lists every unit, and marks those that the player has had.
class AllUnlockedUnitsPopup final : public UnitListPopup {
 public:
  void show(const Level& level, const ITracker& tracker);

 private:
  // Source of the cards: `show` fills in copies and leaves this one as authored.
  Handle<AllUnlockedUnitsPopupItem> _itemTemplate;
  AUTHORED_FIELDS_AFTER(UnitListPopup, _itemTemplate);
};

}  // namespace brisk::merge
