#pragma once

#include <string>

#include "Code/CommonUI/IShopDescriptionEntry.h"
#include "Code/Frame/MainUnitPreviewData.h"
#include "Code/Lib/Reactive/RxRef.h"

namespace brisk {

class CommonUI;
class GridLayout;
class ShopItemUI;
class ShopTabUI;
class UIButton;

/// What the tabs and items of one shop share. The screen owns it.
struct ShopState {
  using SelectedItems = ReadOnlyDict<Handle<ShopTabUI>, Handle<ShopItemUI>>;

  void scrollToFirstItem() const;

  /// Ends with the scene.
  ITracker tracker;
  int level = 0;
  /// Stands before the level that a locked item requires.
  IRxVal<std::string> levelWord;
  Handle<CommonUI> backing;

  Handle<ShopTabUI> tabTemplate;
  Handle<ShopItemUI> itemTemplate;
  Handle<GridLayout> grid;
  float defaultShopItemWidth = 0;
  /// These three act on whichever item is selected.
  Handle<UIButton> buyButton;
  Handle<UIButton> equipButton;
  Handle<UIButton> watchAdButton;

  IRxRef<Option<MainUnitPreviewData>> temporaryMainUnitIdRxForPreview;
  RxRef<Option<Handle<ShopTabUI>>> activeTabRx{};
  /// Every tab keeps its own selection.
  RxRef<SelectedItems> selectedItemRx{};
  RxRef<int> allNotSeenItemsCounter{0};

  /// Lists, because the next item may make its offer before the last one has withdrawn its own.
  RxRef<ReadOnlyList<std::string>> equipButtonText{};
  RxRef<ReadOnlyList<std::string>> shopBuyButtonText{};
  RxRef<ReadOnlyList<ShopDescription>> shopDescriptionText{};
};

}  // namespace brisk
