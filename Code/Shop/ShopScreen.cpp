/*
 * Assembles the shop: it switches the templates off, builds the shared state, creates the tabs
 * from it and binds the common buttons and the description area. `setup` must come first, and
 * within it the state precedes the tabs, which are made from it. Tabs and cards then publish
 * offers and button labels through that state, and this screen shows them. Visibility of the
 * buttons and the height of the description are worked out from the current texts and layout in
 * `onFrame`.
 */
#include "Code/Shop/ShopScreen.h"

#include <algorithm>

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/UI/BindText.h"
#include "Code/Lib/UI/ButtonTone.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/UI/Widgets/DynamicLayoutEntries.h"
#include "Code/Shop/ShopBindings.h"
#include "Code/Shop/ShopItemUI.h"
#include "Code/Shop/ShopTabUI.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets/ScrollView.h"

namespace brisk {
namespace {

// Wide enough to take a row for itself, which pushes the next entry to a new line, and so flat
// that it adds almost no height.
constexpr Vector2 lineBreakSize{1000, 0.0001F};

// Several offers may be listed, but the button shows the first. An empty list gives an empty
// label, which `onFrame` takes as a sign to hide the button.
IRxVal<std::string> firstOffer(const IRxVal<ReadOnlyList<std::string>>& offers) {
  return offers.map([](const auto& labels) { return labels.get(0).getOrElse(""); });
}

/// Makes the layout's entry for each kind of description entry.
struct LayoutEntryMaker {
  DynamicLayout::EntryPtr operator()(IShopDescriptionEntry::NewLine /*entry*/) const {
    return DynamicLayout::Spacer::A(lineBreakSize, {0, 0}, {1, 1});
  }

  DynamicLayout::EntryPtr operator()(const IShopDescriptionEntry::Sprite& entry) const {
    return DynamicLayout::WrappedItem::A(entry, image, [](const auto& shown, Handle<Image> copy, const ITracker&) {
      // The original was switched off in `setup`, so its copy has to be switched on.
      copy->owner().setActive(true);
      copy->setSprite(shown.sprite);
    });
  }

  DynamicLayout::EntryPtr operator()(const IShopDescriptionEntry::Text& entry) const {
    return DynamicLayout::WrappedItem::A(entry, label,
                                         [](const auto& shown, Handle<TextLabel> copy, const ITracker& tracker) {
                                           copy->owner().setActive(true);
                                           bindText(copy, shown.text, tracker);
                                         });
  }

  Handle<Image> image;
  Handle<TextLabel> label;
};

}  // namespace

REGISTER_KIND(Component, ShopScreen);

void ShopScreen::setup(const CommonUIContext& context) {
  context.enterOnClick(_openShopButton, ICommonGameState::Shop{});
  context.enterOnClick(_closeShopButton, ICommonGameState::MainMenu{});
  // These four serve only as originals to copy, so they must not be visible themselves.
  for (const Component* original : std::initializer_list<const Component*>{
           &*_shopTabTemplate, &*_shopItemTemplate, &*_shopDescriptionText, &*_shopDescriptionImage}) {
    original->owner().setActive(false);
  }

  _state = std::make_unique<const ShopState>(makeState(context));
  const ITracker& tracker = _state->tracker;
  _state->shopDescriptionText.subscribeWithSubTracker(
      tracker,
      [this](const ReadOnlyList<ShopDescription>& offers, const ITracker& sub) { showDescriptions(offers, sub); });
  showEquipLabel(tracker);
  bindText(_shopBuyButtonText, firstOffer(_state->shopBuyButtonText), tracker);

  for (const ShopTabData::Ptr& data : _standardTabs.allTabs(context.initData())) {
    // A tab's setup may yield nothing, and such a tab is left out. The first one kept becomes
    // active below; if none is kept, the button that opens the shop is hidden.
    if (auto tab = ShopTab::setup(*_state, data)) _tabs.push_back(std::move(tab));
  }
  const bool addedSomething = !_tabs.empty();
  if (addedSomething) _state->activeTabRx.set(Some::a(_tabs.front()->tabButton()));
  _openShopButton->owner().setActive(addedSomething);
  bindBadge(_shopButtonNotification, _state->allNotSeenItemsCounter, tracker);
}

// A tap on the unit in use changes nothing, so its button looks chosen rather than live.
void ShopScreen::showEquipLabel(const ITracker& tracker) const {
  const IRxVal<std::string> label = firstOffer(_state->equipButtonText);
  bindText(_equipButtonText, label, tracker);
  // Both sides are reactive, so the comparison is repeated when either the label or the translated
  // word changes.
  zip(label, _standardTabs.equippedWord().getRx(), [](const std::string& shown, const std::string& equipped) {
    // Without the check for empty text, a missing label would match a word that is empty too, and
    // the button would look chosen.
    return !shown.empty() && shown == equipped;
  }).subscribe(tracker, [tone = _equippedTone](bool namesState) { tone->setShown(namesState); });
}

// Whatever has nothing to say gives its room to its neighbours. That is settled once a frame, because a label is empty
// for a moment whenever it changes, and switching its button off would cut a press short.
void ShopScreen::onFrame() {
  const bool buys = !_shopBuyButtonText->text().empty();
  const bool equips = !_equipButtonText->text().empty();
  _shopBuyButton->owner().setActive(buys);
  _shopEquipButton->owner().setActive(equips);
  // The ad label takes the place of the two buttons, so it appears only when neither has a text.
  _shopWatchAdLabel->owner().setActive(!buys && !equips);
  fitDescription();
}

void ShopScreen::fitDescription() const {
  DynamicLayout& layout = *_shopDescriptionLayout;
  layout.owner().setActive(layout.count() > 0);
  // The area grows with its content up to the limit: with a limit of 300, content of 120 gives
  // 120, and content of 500 gives 300, with the rest left to scrolling.
  const float height = std::min(layout.scrollView()->content()->size().y, _maxDescriptionHeight);
  // A height of 0 is not applied, so the area keeps its last size while it has no content.
  if (height > 0) UiRect::of(layout.owner()).setSizeAlong(Axis::Vertical, height);
}

// C++ requires these initializers to follow the order in which `ShopState` declares its fields.
// The item width is read from the grid at this moment, as the default to return to.
ShopState ShopScreen::makeState(const CommonUIContext& context) const {
  return {
      .tracker = context.dfg().tracker,
      .level = context.level(),
      .levelWord = _level_x_word.getRx(),
      .backing = context.backing(),
      .tabTemplate = _shopTabTemplate,
      .itemTemplate = _shopItemTemplate,
      .grid = _shopGridLayoutGroup,
      .defaultShopItemWidth = _shopGridLayoutGroup->cellSize().x,
      .buyButton = _shopBuyButton,
      .equipButton = _shopEquipButton,
      .watchAdButton = _shopWatchAd,
      .temporaryMainUnitIdRxForPreview = context.initData().temporaryMainUnitIdRxForPreview,
  };
}

void ShopScreen::showDescriptions(const ReadOnlyList<ShopDescription>& descriptions, const ITracker& tracker) const {
  // Clearing is tied to the tracker of this list, so the old entries go before the next list is
  // added. The layout is tested because the cleanup may also run when the scene is already being
  // taken down.
  tracker.track([layout = _shopDescriptionLayout] {
    if (layout) layout->Clear();
  });
  const LayoutEntryMaker maker{_shopDescriptionImage, _shopDescriptionText};
  for (const ShopDescription& description : descriptions) {
    // All descriptions go into one layout in their given order; the maker picks the entry type by
    // the kind held in the variant.
    for (const IShopDescriptionEntry& entry : description) _shopDescriptionLayout->Add(std::visit(maker, entry.kind));
  }
}

}  // namespace brisk
