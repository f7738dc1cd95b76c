/*
 * Runs one shop card by deriving a few reactive flags from the slot, the currency balance and the
 * tab, then binding the view to them. The constructor derives the flags first, because every later
 * binding and the tap handler read them. A tap selects the card, and a tap on the selected card
 * equips, opens or buys. Subscriptions capture `this` and are registered with the shop's tracker,
 * so the item must stay in place for as long as they can fire.
 */
#include "Code/Shop/ShopItem.h"

#include "Code/CommonUI/CommonUI.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/GamesExts.h"
#include "Code/Economy/PriceColors.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/UI/BindText.h"
#include "Code/Lib/UI/Translation/WordAndNumber.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Shop/ShopBindings.h"
#include "Code/Shop/ShopItemBadge.h"
#include "Code/Shop/ShopItemUI.h"
#include "Code/Shop/ShopSelection.h"
#include "Code/Shop/ShopTab.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

constexpr Color paidColor{1, 1, 1, 0.19F};
// Magenta makes a slot without an icon stand out.
constexpr Color missingIconColor{1, 0, 1};

// Buying lifts the level condition for good, but not the other one. At level 3 with 5 required, an
// item is locked until bought; one that is not shown is locked even when bought.
bool locks(int level, int levelRequired, bool bought, bool shown) {
  return (level < levelRequired && !bought) || !shown;
}

}  // namespace

ShopItem::ShopItem(const ShopTab& tab, ShopSlot slot, Handle<ShopItemUI> view, Handle<IMainUnitData> unitForPreview)
    : _tab(tab), _slot(std::move(slot)), _view(view), _unitForPreview(unitForPreview) {
  const ITracker& tracker = shop().tracker;
  deriveValues();
  _view->button()->onClick().subscribe(tracker, [this] { onTapped(); });
  bindFace();
  bindPrice();

  // Starts from the present state, so that the first run below does not take an item that is
  // already open for one just unlocked.
  _wasHidden = _isHidden.value();
  zipSubscribeWithSubTracker(_isBought, _slot.isShown, tracker, [this](bool bought, bool shown, const ITracker& sub) {
    applyOwnedAndLockedLooks(bought, shown, sub);
  });
  bindNotificationBadge(*this);
  bindEquippedOrCount();
  _isSelected.subscribeWithSubTracker(tracker, [this](bool selected, const ITracker& sub) {
    _view->selected().DoTransitionManualUpdate(selected);
    if (selected) bindSelection(*this, sub);
  });
}

const ShopState& ShopItem::shop() const { return _tab.shop(); }

bool ShopItem::isCounting() const { return _tab.data().isCounting(); }

MainUnitPreviewData ShopItem::makePreview() const {
  return _slot.previewOn(_slot.findUnitForPreview().getOrElse(_unitForPreview));
}

// `_canBuy` covers the lock, the balance and a price above 0, so a tap at the wrong moment costs
// nothing. The price is read before `grant` is called.
void ShopItem::buyAction() const {
  if (!_canBuy.value()) return;
  addAmount(Currencies::instance().softCurrency, -static_cast<float>(_slot.price.value()));
  _slot.grant();
  report("buy_item");
  celebration()();
}

void ShopItem::equipAction() const {
  const bool equippedOrInStock = _slot.equippedOrCount.value() > 0;
  // The same number is a stock on a counting tab and an equipped mark elsewhere. A counted item
  // needs stock to be opened; any other must be bought and fit the current unit, even to be taken
  // off.
  const bool isUsable = isCounting() ? equippedOrInStock : _slot.currentUnitSupportsIt.value() && _isBought.value();
  if (!isUsable) return;

  if (!isCounting() && equippedOrInStock) {
    report("unequip_item");
    _slot.unequip();
    return;
  }
  report(isCounting() ? "open_item" : "equip_item");
  _slot.equipOrOpen();
  _view->playEquippedOrOpened();
}

std::function<void()> ShopItem::celebration() const {
  // Captures handles instead of `this`, and tests each when called, because either may be gone by
  // then.
  return [backing = shop().backing, view = _view] {
    if (backing) backing->onBuySomething().invoke();
    if (view) view->playGranted();
  };
}

// Each value is built from earlier ones, so the order matters: bought, hidden, on offer,
// affordable, buyable, selected. The level is copied here, so a later level-up does not reach
// these values.
void ShopItem::deriveValues() {
  const bool counting = isCounting();
  _isBought = counting ? RxVal::cached(true) : _slot.isBought;
  _isHidden =
      zip(_isBought, _slot.isShown, [level = shop().level, required = _slot.levelRequired](bool bought, bool shown) {
        return locks(level, required, bought, shown);
      });
  _isOnOffer =
      zip(_isBought, _isHidden, [counting](bool bought, bool hidden) { return (counting || !bought) && !hidden; });
  // An exact balance is enough: 100 buys an item priced at 100.
  _isAffordable = zip(Currencies::instance().softCurrency, _slot.price,
                      [](float balance, int price) { return balance >= static_cast<float>(price); });
  _canBuy = zip(_isOnOffer, _isAffordable, _slot.price,
                [](bool onOffer, bool affordable, int price) { return onOffer && affordable && price > 0; });
  // The selection is stored per tab, so a card can remain its tab's choice while another tab is
  // active, but it counts as selected only when both match.
  _isSelected = zip(_tab.isActive(), shop().selectedItemRx,
                    [tab = _tab.tabButton(), own = Some::a(_view)](bool active, const ShopState::SelectedItems& items) {
                      return active && items.get_(tab) == own;
                    });
}

void ShopItem::bindFace() const {
  _view->counting().SetInstant(isCounting());
  _view->icon()->setSprite(_slot.icon);
  _view->icon()->setColor(_slot.icon ? Color::white() : missingIconColor);
  _view->priceIcon()->setSprite(_slot.priceIcon);
  bindText(_view->nameText(), _slot.name, shop().tracker);
}

void ShopItem::bindPrice() const {
  _slot.price.subscribe(shop().tracker, [this](int price) {
    _view->priceTag()->setActive(price > 0);
    _view->priceText()->setText(price > 0 ? GamesExts::toMinimalString(price, true) : "");
  });
  zipSubscribe(_isBought, _isAffordable, shop().tracker, [this](bool bought, bool affordable) {
    const Color dueColor = affordable ? affordablePriceColor : tooDearPriceColor;
    // On a counting tab another one can always be bought, so the price there never takes the paid
    // look.
    _view->priceText()->setColor(bought && !isCounting() ? paidColor : dueColor);
  });
}

void ShopItem::applyOwnedAndLockedLooks(bool bought, bool shown, const ITracker& tracker) {
  const bool hidden = locks(shop().level, _slot.levelRequired, bought, shown);
  // Owned cards and newly unlocked ones move to the front of the grid. This must run before
  // `_wasHidden` is updated, or an unlock would go unnoticed.
  if ((bought && !isCounting()) || (_wasHidden && !hidden)) {
    _view->owner().setSiblingIndex(0);
    if (_view->owner().isActiveInScene()) shop().scrollToFirstItem();
  }
  _wasHidden = hidden;
  _view->unlocked().DoTransitionManualUpdate(bought);
  _view->hidden().DoTransitionManualUpdate(hidden);

  // Only a shown but locked item names a level, since for one that is not shown reaching the level
  // would not help.
  if (!shown || !hidden) return _view->levelReqText()->setText("");
  // Bound to the tracker of this run, so the binding ends before the next run clears the text or
  // binds it anew.
  bindText(_view->levelReqText(), wordAndNumber(shop().levelWord, _slot.levelRequired), tracker);
}

void ShopItem::bindEquippedOrCount() const {
  // With `showCount` the number becomes text and the equipped mark stays off; without it, any
  // number above 0 turns the mark on.
  if (const Option<CountText>& showCount = _tab.data().showCount) {
    _view->chosen().DoTransitionManualUpdate(false);
    bindText(_view->countText(), _slot.equippedOrCount.flatMap(*showCount), shop().tracker);
    return;
  }
  _view->countText()->setText("");
  _slot.equippedOrCount.subscribe(shop().tracker,
                                  [this](float equipped) { _view->chosen().DoTransitionManualUpdate(equipped > 0); });
}

// On a counting tab `_isBought` is always true, so a second tap there opens from stock and never
// buys.
void ShopItem::onTapped() const {
  if (!_isSelected.value()) {
    if (!_isHidden.value()) _tab.select(_view);
  } else if (_isBought.value()) {
    equipAction();
  } else {
    buyAction();
  }
}

void ShopItem::report(const char* event) const { FirebaseInit::logAnalytics(event, {{"id", _slot.id}}); }

}  // namespace brisk
