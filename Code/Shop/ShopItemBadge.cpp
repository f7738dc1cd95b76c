/*
 * Decides when a card shows its notification badge and keeps the tab's count in step with it.
 * Items already recorded as seen get no badge at all. On ordinary tabs the badge lasts from
 * ownership until the first tap; on counting tabs it follows the stock. Changes after the initial
 * switch-off go through `setBadge`.
 */
#include "Code/Shop/ShopItemBadge.h"

#include "Code/Economy/Currencies.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Shop/ShopItem.h"
#include "Code/Shop/ShopItemUI.h"
#include "Code/Shop/ShopTab.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

void setBadge(const ShopItem& item, bool on) {
  const Handle<SceneObject> badge = item.view()->notification();
  // Only a real change may reach the counter; setting the same state twice would count one badge
  // twice.
  if (badge->active() == on) return;
  badge->setActive(on);
  item.tab().countBadge(on ? 1 : -1);
}

void markSeen(const ShopItem& item) {
  setBadge(item, false);
  appendId(Currencies::instance().notificationSeen, item.slot().id);
}

void bindUntilSeen(const ShopItem& item) {
  item.isBought().subscribeWithSubTracker(item.shop().tracker, [&item](bool bought, const ITracker& tracker) {
    if (!bought) return;
    // An item bought on its own card is selected at that moment, so it is recorded as seen without
    // ever showing a badge.
    if (item.isSelected().value() || item.slot().equippedOrCount.value() > 0) return markSeen(item);
    setBadge(item, true);
    item.view()->button()->onClick().subscribeForOneEvent(tracker, [&item] { markSeen(item); });
  });
}

void bindToCount(const ShopItem& item) {
  const ShopSlot& slot = item.slot();
  const bool untilFirstBought = item.tab().data().showNotificationUntilFirstBought;
  const IRxVal<bool> wantsBadge =
      slot.equippedOrCount.map([untilFirstBought](float count) { return untilFirstBought ? count == 0 : count > 0; });
  const bool canBeOpened = !slot.equipOrOpenText(1).value().empty();
  if (!canBeOpened && !(untilFirstBought && wantsBadge.value())) return;

  setBadge(item, untilFirstBought || (wantsBadge.value() && slot.price.value() > 0));
  // The first state was applied above, where the price also plays a part; only later changes of
  // the count arrive here.
  wantsBadge.skip(1).subscribe(item.shop().tracker, [&item](bool on) { setBadge(item, on); });
}

}  // namespace

void bindNotificationBadge(const ShopItem& item) {
  // Switched off directly, not through `setBadge`, because this badge has not been counted yet and
  // must not subtract 1.
  item.view()->notification()->setActive(false);
  if (Currencies::instance().notificationSeen.value().contains(item.slot().id)) return;
  if (item.isCounting()) {
    bindToCount(item);
  } else {
    bindUntilSeen(item);
  }
}

}  // namespace brisk
