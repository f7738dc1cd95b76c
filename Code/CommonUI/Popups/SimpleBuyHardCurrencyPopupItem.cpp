/*
 * Fills one store row from a pack and its reward. The icon and the style are set once, while the
 * reward's text and the price follow their sources until `tracker` ends.
 */
#include "Code/CommonUI/Popups/SimpleBuyHardCurrencyPopupItem.h"

#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/PurchasingManager.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, SimpleBuyHardCurrencyPopupItem);

void SimpleBuyHardCurrencyPopupItem::setupSingleConsumableReward(const StoreOffer& offer, const ITracker& tracker,
                                                                 const StoreRowSetup& setup) {
  const IapDataConsumable& pack = *offer.iap;
  // A pack's own icon wins; without one the reward supplies it, picked with the two currency icons
  // of `setup`.
  const Handle<Sprite> icon = pack.icon().getOrElse(offer.reward.icon(setup.softCurrencyIcon, setup.hardCurrencyIcon));
  for (const Handle<Image> image : _icons) image->setSprite(icon);
  offer.reward.asString().subscribe(tracker, [labels = _texts](const std::string& text) {
    for (const Handle<TextLabel> label : labels) label->setText(text);
  });
  _styleEnum.SetInstant(pack.style());
  // Both inputs are watched, so a price that arrives late replaces the word, and a new translation
  // of the word shows too.
  zipSubscribe(setup.purchasingManager->prices().get(pack.id()), _unavailableWord.getRx(), tracker,
               [label = _priceText](const Option<std::string>& price, const std::string& unavailable) {
                 label->setText(price.getOrElse(unavailable));
               });
  setup.purchasingManager->setupPurchaseButton(pack, _buyButton, tracker, setup.genericInfoPopup);
}

}  // namespace brisk
