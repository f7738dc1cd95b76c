/*
 * Fills a popup with packs: each opening copies the template once per offer and ties the copies to
 * a tracker of its own. After a click on the close button the copies stay until the closing
 * animation has ended.
 */
#include "Code/CommonUI/Popups/SimpleBuyHardCurrencyPopup.h"

#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Component, SimpleBuyHardCurrencyPopup);

void SimpleBuyHardCurrencyPopup::hide() {
  _vornetManager->manager().stopAndResetToStart();
  _itemTemplate->owner().setActive(false);
}

Future<Nothing> SimpleBuyHardCurrencyPopup::open(const std::vector<StoreOffer>& offers, const ITracker& tracker,
                                                 const StoreRowSetup& setup) {
  _vornetManager->manager().play();
  const DisposableTracker opening;
  tracker.track(opening);
  for (const StoreOffer& offer : offers) {
    const auto row = instantiate(_itemTemplate, _itemTemplate->owner().parent());
    row->setupSingleConsumableReward(offer, opening, setup);
    opening.track([row] {
      if (row) row->owner().destroy();
    });
    // The template is inactive since `hide`, so its copy has to be switched on.
    row->owner().setActive(true);
  }

  return _closeButton->onClick()
      .toFuture()
      .flatMap([tween = _vornetManager] { return tween->manager().playToEnd(false); })
      .map([opening, tracker] {
        // Disposing destroys the rows; untracking then keeps `tracker` from gathering a spent
        // entry for each opening.
        opening.dispose();
        tracker.untrack(opening);
      });
}

}  // namespace brisk
