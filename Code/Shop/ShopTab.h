#pragma once

#include <memory>
#include <vector>

#include "Code/CommonUI/ShopTabData.h"
#include "Code/Shop/ShopState.h"

namespace brisk {

class ShopItem;

/// A tab on the screen: its button, and its items in the grid. It must outlive the shop's tracker.
class ShopTab {
 public:
  /// Null for a tab without slots.
  static std::unique_ptr<ShopTab> setup(const ShopState& shop, const ShopTabData::Ptr& data);

  ShopTab(const ShopState& shop, ShopTabData::Ptr data, std::vector<ShopSlot> slots);
  ~ShopTab();

  const ShopState& shop() const { return _shop; }
  const ShopTabData& data() const { return *_data; }
  Handle<ShopTabUI> tabButton() const { return _tabButton; }
  const IRxVal<bool>& isActive() const { return _isActive; }

  void select(Handle<ShopItemUI> item) const;
  /// `change` is 1 for a badge that came on, and -1 for one that went off.
  void countBadge(int change) const;

 private:
  void bindButton(Handle<Sprite> icon) const;
  void takeOverGrid() const;

  const ShopState& _shop;
  ShopTabData::Ptr _data;
  Handle<ShopTabUI> _tabButton;
  IRxVal<bool> _isActive;
  RxRef<int> _allNotSeenItemsCounterThisTab{0};
  std::vector<std::unique_ptr<ShopItem>> _items;
};

}  // namespace brisk
