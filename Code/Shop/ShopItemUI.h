/*
 * Gives the shop's code access to the parts of one card and holds no rules of its own. Labels,
 * images and toggles are handed out for others to write, while the two tweens can only be played.
 * Toggles changed with a manual update rely on `onFrame` to move them along.
 */
#pragma once

#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Image;
class TextLabel;
class UIButton;
class VornetManagerV2;

/// One card of the shop's grid. `ShopItem` writes everything that it shows.
class ShopItemUI final : public Component {
 public:
  Handle<Image> icon() const { return _icon; }
  Handle<Image> priceIcon() const { return _priceIcon; }
  Handle<UIButton> button() const { return _button; }
  Handle<TextLabel> nameText() const { return _nameText; }
  Handle<TextLabel> priceText() const { return _priceText; }
  // Stays empty unless the tab's data has a `showCount`.
  Handle<TextLabel> countText() const { return _countText; }
  // Filled only while the level is what locks the card.
  Handle<TextLabel> levelReqText() const { return _levelReqText; }
  // Switch it through the badge code, which also adjusts the tab's count; changing it elsewhere
  // would leave that count wrong.
  Handle<SceneObject> notification() const { return _notification; }
  /// Holds the price and its icon.
  Handle<SceneObject> priceTag() const { return _priceTag; }

  /// Owned.
  StateToggleBool& unlocked() { return _unlocked; }
  StateToggleBool& selected() { return _selected; }
  /// Equipped.
  StateToggleBool& chosen() { return _chosen; }
  /// Locked.
  StateToggleBool& hidden() { return _hidden; }
  /// On a counting tab.
  StateToggleBool& counting() { return _counting; }

  // Feedback for a purchase, started by `ShopItem::celebration`.
  void playGranted() const;
  // Played after equipping or opening, but not after unequipping.
  void playEquippedOrOpened() const;

  void onFrame() override;

 private:
  Handle<Image> _icon;
  Handle<Image> _priceIcon;
  Handle<UIButton> _button;
  Handle<TextLabel> _nameText;
  Handle<TextLabel> _priceText;
  Handle<TextLabel> _countText;
  Handle<TextLabel> _levelReqText;
  StateToggleBool _unlocked;
  StateToggleBool _selected;
  StateToggleBool _chosen;
  StateToggleBool _hidden;
  Handle<SceneObject> _notification;
  Handle<SceneObject> _priceTag;
  StateToggleBool _counting;
  Handle<VornetManagerV2> _grantedTween;
  Handle<VornetManagerV2> _usedTween;
  AUTHORED_FIELDS(_icon, _priceIcon, _button, _nameText, _priceText, _countText, _levelReqText, _unlocked, _selected,
                  _chosen, _hidden, _notification, _priceTag, _counting, _grantedTween, _usedTween);
};

}  // namespace brisk
