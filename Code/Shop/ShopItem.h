#pragma once

#include "Code/CommonUI/ShopSlot.h"

namespace brisk {

class ShopItemUI;
class ShopTab;
struct ShopState;

/// The rules of one slot on its card: how it looks, and what tapping, buying and equipping do. Its badge is in
/// ShopItemBadge.h, and what it does to the shared buttons in ShopSelection.h.
class ShopItem {
 public:
  ShopItem(const ShopTab& tab, ShopSlot slot, Handle<ShopItemUI> view, Handle<IMainUnitData> unitForPreview);
  ShopItem(const ShopItem&) = delete;
  ShopItem& operator=(const ShopItem&) = delete;

  const ShopTab& tab() const { return _tab; }
  const ShopState& shop() const;
  const ShopSlot& slot() const { return _slot; }
  Handle<ShopItemUI> view() const { return _view; }
  bool isCounting() const;

  /// Always true on a counting tab.
  const IRxVal<bool>& isBought() const { return _isBought; }
  /// Locked, by the level or because the slot is not shown.
  const IRxVal<bool>& isHidden() const { return _isHidden; }
  /// Whether money or an ad could get the player one now.
  const IRxVal<bool>& isOnOffer() const { return _isOnOffer; }
  const IRxVal<bool>& canBuy() const { return _canBuy; }
  /// Only while its tab is the active one.
  const IRxVal<bool>& isSelected() const { return _isSelected; }
  MainUnitPreviewData makePreview() const;

  void buyAction() const;
  void equipAction() const;
  /// The feedback of a purchase or a watched ad. Unlike the item, it may be kept and called after the scene.
  std::function<void()> celebration() const;

 private:
  void deriveValues();
  void bindFace() const;
  void bindPrice() const;
  void applyOwnedAndLockedLooks(bool bought, bool shown, const ITracker& tracker);
  void bindEquippedOrCount() const;
  void onTapped() const;
  void report(const char* event) const;

  const ShopTab& _tab;
  ShopSlot _slot;
  Handle<ShopItemUI> _view;
  /// The fallback for when the slot no longer finds a unit.
  Handle<IMainUnitData> _unitForPreview;
  IRxVal<bool> _isBought;
  IRxVal<bool> _isHidden;
  IRxVal<bool> _isOnOffer;
  IRxVal<bool> _isAffordable;
  IRxVal<bool> _canBuy;
  IRxVal<bool> _isSelected;
  bool _wasHidden = false;
};

}  // namespace brisk
