#pragma once

// The shop is a row of tabs over one grid of cards and three shared buttons. Each tab is described by a `ShopTabData`:
// the mode brings its own, and Tabs/ has those of every game. A `ShopTab` makes a `ShopItem` for each slot, and the
// selected item fills the cells of `ShopState`, which this screen draws. docs/shop.md has the rules.

#include <memory>
#include <vector>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Shop/ShopTab.h"
#include "Code/Shop/Tabs/StandardTabs.h"

namespace brisk {

class ButtonTone;
class DynamicLayout;
class Image;
class TextLabel;

class ShopScreen final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;
  void onFrame() override;

 private:
  void showEquipLabel(const ITracker& tracker) const;
  void fitDescription() const;
  ShopState makeState(const CommonUIContext& context) const;
  void showDescriptions(const ReadOnlyList<ShopDescription>& descriptions, const ITracker& tracker) const;

  Handle<UIButton> _openShopButton;
  Handle<SceneObject> _shopButtonNotification;
  Handle<UIButton> _closeShopButton;
  Handle<ShopTabUI> _shopTabTemplate;
  Handle<ShopItemUI> _shopItemTemplate;
  Handle<GridLayout> _shopGridLayoutGroup;
  Handle<DynamicLayout> _shopDescriptionLayout;
  Handle<Image> _shopDescriptionImage;
  Handle<TextLabel> _shopDescriptionText;
  /// A longer description scrolls.
  float _maxDescriptionHeight = 0;
  Handle<UIButton> _shopBuyButton;
  Handle<TextLabel> _shopBuyButtonText;
  Handle<UIButton> _shopEquipButton;
  Handle<TextLabel> _equipButtonText;
  Handle<ButtonTone> _equippedTone;
  Handle<UIButton> _shopWatchAd;
  /// Says what the button does where it has the row to itself; beside the others its icon alone has room.
  Handle<TextLabel> _shopWatchAdLabel;
  /// Required levels count from 0 and the HUD from 1, so to a player they name the level to beat.
  TranslationKey _level_x_word;
  StandardTabs _standardTabs;
  AUTHORED_FIELDS(_openShopButton, _shopButtonNotification, _closeShopButton, _shopTabTemplate, _shopItemTemplate,
                  _shopGridLayoutGroup, _shopDescriptionLayout, _shopDescriptionImage, _shopDescriptionText,
                  nonZero(_maxDescriptionHeight), _shopBuyButton, _shopBuyButtonText, _shopEquipButton,
                  _equipButtonText, _equippedTone, _shopWatchAd, _shopWatchAdLabel, _level_x_word, _standardTabs);

  std::unique_ptr<const ShopState> _state;
  std::vector<std::unique_ptr<ShopTab>> _tabs;
};

}  // namespace brisk
