/*
 * Builds one tab: a button copied from the template, and a `ShopItem` with its own view for each
 * slot that some unit can preview. A click only writes the shop's `activeTabRx`; `_isActive`
 * follows that cell and in turn drives the button's look, the visibility of the item views and the
 * tab's claim on the shared grid. So one write switches the old tab off and the new one on.
 */
#include "Code/Shop/ShopTab.h"

#include <algorithm>
#include <tuple>

#include "Code/Lib/UI/BindText.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Shop/ShopBindings.h"
#include "Code/Shop/ShopItem.h"
#include "Code/Shop/ShopItemUI.h"
#include "Code/Shop/ShopTabUI.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/UiRect.h"
#include "Engine/UI/Widgets/ScrollView.h"

namespace brisk {
namespace {

// Shown slots come first, since false sorts before true, then lower levels, then lower prices: a
// shown slot at level 3 for 500 precedes one at level 3 for 900, and both precede a hidden slot at
// level 0. Ties keep the order of the data. The values are read once, so later changes don't move
// an item.
void sortForDisplay(std::vector<ShopSlot>& slots) {
  const auto rank = [](const ShopSlot& slot) {
    return std::tuple(!slot.isShown.value(), slot.levelRequired, slot.price.value());
  };
  std::stable_sort(slots.begin(), slots.end(), [&](const ShopSlot& a, const ShopSlot& b) { return rank(a) < rank(b); });
}

template <class View>
Handle<View> addCopyBeside(Handle<View> original, const std::string& name) {
  const Handle<View> copy = instantiate(original, original->owner().parent());
  copy->owner().setName(name.empty() ? original->name() : name);
  return copy;
}

}  // namespace

std::unique_ptr<ShopTab> ShopTab::setup(const ShopState& shop, const ShopTabData::Ptr& data) {
  std::vector<ShopSlot> slots = data->makeSlots();
  return slots.empty() ? nullptr : std::make_unique<ShopTab>(shop, data, std::move(slots));
}

ShopTab::ShopTab(const ShopState& shop, ShopTabData::Ptr data, std::vector<ShopSlot> slots)
    : _shop(shop),
      _data(std::move(data)),
      _tabButton(addCopyBeside(shop.tabTemplate, _data->tabId)),
      _isActive(shop.activeTabRx.map(
          [own = Some::a(_tabButton)](const Option<Handle<ShopTabUI>>& active) { return active == own; })) {
  // Must run before the sort and the moves below: the fallback icon is that of the first slot as
  // the data lists them. `setup` has ruled out an empty list, so `front()` exists.
  bindButton(_data->tabIcon ? _data->tabIcon : slots.front().icon);

  sortForDisplay(slots);
  for (ShopSlot& slot : slots) {
    const auto unitForPreview = slot.findUnitForPreview();
    // A slot that no unit can preview gets no view and no item, so the first selection goes to the
    // first slot that has one.
    if (!unitForPreview) continue;
    const Handle<ShopItemUI> view = addCopyBeside(shop.itemTemplate, slot.id);
    bindActive(view->sceneObject(), _isActive, shop.tracker);
    if (_items.empty()) select(view);
    _items.push_back(std::make_unique<ShopItem>(*this, std::move(slot), view, *unitForPreview));
  }
}

// Defined here because the header only declares `ShopItem`, and destroying `_items` needs the
// whole type.
ShopTab::~ShopTab() = default;

void ShopTab::select(Handle<ShopItemUI> item) const {
  _shop.selectedItemRx.set(_shop.selectedItemRx.value().setItem_(_tabButton, item));
}

// Both counters move together, so the shop's total stays the sum of its tabs.
void ShopTab::countBadge(int change) const {
  for (const auto& counter : {_allNotSeenItemsCounterThisTab, _shop.allNotSeenItemsCounter}) {
    counter.set(counter.value() + change);
  }
}

void ShopTab::bindButton(Handle<Sprite> icon) const {
  const ITracker& tracker = _shop.tracker;
  _tabButton->owner().setActive(true);
  _tabButton->icon()->setSprite(icon);
  bindText(_tabButton->nameText(), _data->tabName, tracker);
  bindBadge(_tabButton->notification(), _allNotSeenItemsCounterThisTab, tracker);

  const Handle<UIButton> button = _tabButton->button();
  button->onClick().subscribe(tracker, [this] { _shop.activeTabRx.set(Some::a(_tabButton)); });
  button->SetupWithState(
      _isActive.map([](bool active) { return Some::opt(active, UIButton::StateOverride::Alternative); }));
  _isActive.filterTrue().subscribe(tracker, [this] { takeOverGrid(); });
  // A bar of more tabs than fit scrolls, and moves the tab that the player chose to its middle, which shows that
  // there are more beside it.
  button->onClick().subscribe(tracker, [this] {
    if (const auto bar = _tabButton->owner().componentInParents<ScrollView>())
      bar->centreOn(*_tabButton->owner().component<UiRect>());
  });
}

void ShopTab::takeOverGrid() const {
  // Starts from the default width, not the current one, so multipliers don't build up from tab to
  // tab: 2 always gives twice the default. The height stays.
  _shop.grid->setCellSize({_shop.defaultShopItemWidth * _data->itemWidthMultiplier, _shop.grid->cellSize().y});
  _shop.scrollToFirstItem();
}

}  // namespace brisk
