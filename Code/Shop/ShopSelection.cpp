/*
 * Hands the shop's shared buttons, description and preview to the selected item. `bindSelection`
 * runs the binders in turn, each on the cells and buttons of the `ShopState` that the item belongs
 * to. Texts are lists that gain an entry and lose it when the tracker ends; the preview and the
 * states of the buy and watch buttons are compared with what was set before they are cleared. The
 * bound callbacks hold the item by reference, so it must outlive the tracker.
 */
#include "Code/Shop/ShopSelection.h"

#include "Code/Economy/Currencies.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/IAdsManager.h"
#include "Code/Shop/ShopItem.h"
#include "Code/Shop/ShopTab.h"
#include "Engine/Core/Calendar.h"

namespace brisk {
namespace {

/// The dearest item that an ad can pay for.
constexpr int maxPriceForAd = 4999;

template <class Entry>
void offer(const IRxRef<ReadOnlyList<Entry>>& offers, const Entry& entry, const ITracker& tracker) {
  // Selecting B while A is still bound turns [A] into [A, B], and the end of A's tracker then
  // leaves [B].
  offers.set(offers.value().add_(entry));
  tracker.track([offers, entry] { offers.set(offers.value().remove_(entry)); });
}

void offerLabel(const IRxRef<ReadOnlyList<std::string>>& labels, const IRxVal<std::string>& label,
                const ITracker& tracker) {
  // Each text is offered under its own sub-tracker, so a label that changes withdraws its old text
  // instead of piling up beside it.
  label.subscribeWithSubTracker(tracker,
                                [labels](const std::string& text, const ITracker& sub) { offer(labels, text, sub); });
}

UIButton::StateVal disabledUnless(const IRxVal<bool>& isEnabled) {
  return isEnabled.map([](bool enabled) { return Some::opt(!enabled, UIButton::StateOverride::Disabled); });
}

void enableWhile(Handle<UIButton> button, const IRxVal<bool>& isEnabled, const ITracker& tracker) {
  const auto state = Some::a(disabledUnless(isEnabled));
  button->SetupWithState(state);
  // The state is kept for comparison: if another item has put its own on the button since,
  // clearing it would undo that one. The handle is tested first, as the button may be gone by
  // then.
  tracker.track([button, state] {
    if (button && button->maybeStateVal() == state) button->SetupWithState(None);
  });
}

void watchAdFor(const ShopItem& item, const IAdsManager::WatchRewarded& watch) {
  const ShopSlot& slot = item.slot();
  // The answer may come after the scene, and the item, are gone.
  watch("watchAdForItem-" + slot.id)
      .subscribe([id = slot.id, grant = slot.grant, celebrate = item.celebration()](bool earned) {
        // An ad that earned nothing leaves today's chance for this item unused.
        if (!earned) return;
        grant();
        const auto watched = Currencies::instance().adsWatchedForWithDayIndex;
        watched.set(watched.value().setItem_(id, Calendar::localDayOfYear()));
        celebrate();
      });
}

void bindWatchAd(const ShopItem& item, const ITracker& tracker) {
  // The stored day must equal today's: an entry of 45 counts on day 45 but not on day 46, and an
  // item without an entry doesn't count as watched.
  const IRxVal<bool> alreadyWatchedAdToday = Currencies::instance().adsWatchedForWithDayIndex.map(
      [id = item.slot().id](const auto& days) { return days.get_(id) == Some::a(Calendar::localDayOfYear()); });

  // A change in any of the three inputs runs this again with a new sub-tracker, which drops the
  // previous click handler, so one click doesn't start several ads.
  zipSubscribeWithSubTracker(
      item.isOnOffer(), item.tab().data().adsManager->rewardedAdState(), alreadyWatchedAdToday, tracker,
      [&item](bool onOffer, const IAdsManager::IRewardedAdState& ad, bool watchedToday, const ITracker& sub) {
        const Handle<UIButton> button = item.shop().watchAdButton;
        const auto watch = ad.maybeWatch();
        const bool canWatch = onOffer && !watchedToday && watch;
        if (canWatch) button->onClick().subscribe(sub, [&item, watch] { watchAdFor(item, *watch); });
        // The price is followed live: 4999 still allows the ad, 5000 disables the button.
        enableWhile(button, item.slot().price.map([canWatch](int price) { return canWatch && price <= maxPriceForAd; }),
                    sub);
      });
}

void bindBuy(const ShopItem& item, const ITracker& tracker) {
  const ShopState& shop = item.shop();
  offerLabel(shop.shopBuyButtonText, item.slot().buyText(item.slot().price.value()), tracker);
  shop.buyButton->onClick().subscribe(tracker, [&item] { item.buyAction(); });
  enableWhile(shop.buyButton, item.canBuy(), tracker);
}

void bindEquip(const ShopItem& item, const ITracker& tracker) {
  const ShopState& shop = item.shop();
  const ShopSlot& slot = item.slot();
  const IRxVal<bool> isUsable = zip(slot.currentUnitSupportsIt, item.isBought(), std::logical_and<bool>());
  zipSubscribeWithSubTracker(
      isUsable, slot.equippedOrCount, tracker, [&shop, &slot](bool usable, float equipped, const ITracker& sub) {
        offerLabel(shop.equipButtonText, usable ? slot.equipOrOpenText(equipped) : RxVal::cached(""), sub);
      });
  shop.equipButton->onClick().subscribe(tracker, [&item] { item.equipAction(); });
  // An item priced 0 keeps this button disabled even when the chosen unit supports it and it is
  // bought.
  shop.equipButton->SetupWithState(
      disabledUnless(zip(isUsable, slot.price, [](bool usable, int price) { return usable && price > 0; })));
}

void bindPreview(const ShopItem& item, const ITracker& tracker) {
  const auto cell = item.shop().temporaryMainUnitIdRxForPreview;
  const auto preview = Some::a(item.makePreview());
  cell.set(preview);
  tracker.track([cell, preview] {
    if (cell.value() == preview) cell.set(None);
  });
}

}  // namespace

void bindSelection(const ShopItem& item, const ITracker& tracker) {
  bindEquip(item, tracker);
  bindBuy(item, tracker);
  offer(item.shop().shopDescriptionText, item.slot().description(), tracker);
  bindWatchAd(item, tracker);
  bindPreview(item, tracker);
}

}  // namespace brisk
