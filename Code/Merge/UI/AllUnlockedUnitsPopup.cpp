/*
 * Shows units as cards marked by whether the player has had them. `show` leaves the listing to the
 * base's `open` and supplies a callback that copies the item template and fills in the copy.
 */
#include "Code/Merge/UI/AllUnlockedUnitsPopup.h"

#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::merge {

REGISTER_KIND(Component, AllUnlockedUnitsPopupItem);
REGISTER_KIND(Component, AllUnlockedUnitsPopup);

void AllUnlockedUnitsPopupItem::init(Handle<MergeMainUnit> unit, bool unlocked, const ITracker& tracker) {
  describe(*unit, tracker);
  _unlocked.SetInstant(unlocked);
}

void AllUnlockedUnitsPopup::show(const Level& level, const ITracker& tracker) {
  open(level, tracker, _itemTemplate->sceneObject(),
       [this](Handle<MergeMainUnit> unit, bool isSeen, const ITracker& whileListed) {
         // The copy and its contents share the `whileListed` tracker rather than the one given to
         // `show`.
         copyOf(_itemTemplate, whileListed)->init(unit, isSeen, whileListed);
       });
}

}  // namespace brisk::merge
