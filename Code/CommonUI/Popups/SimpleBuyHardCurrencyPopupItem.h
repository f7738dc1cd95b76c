#pragma once

#include <vector>

#include "Code/CommonUI/Popups/StoreOffers.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Code/Services/IapData.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class GenericInfoPopup;
class Image;
class TextLabel;
class UIButton;

/// What every row of the store needs.
struct StoreRowSetup {
  Handle<Sprite> softCurrencyIcon;
  Handle<Sprite> hardCurrencyIcon;
  PurchasingManager* purchasingManager;
  /// Tells of a purchase that failed.
  Handle<GenericInfoPopup> genericInfoPopup;
};

/// One pack in the store popup.
class SimpleBuyHardCurrencyPopupItem final : public Component {
 public:
  void setupSingleConsumableReward(const StoreOffer& offer, const ITracker& tracker, const StoreRowSetup& setup);

 private:
  std::vector<Handle<Image>> _icons;
  Handle<UIButton> _buyButton;
  std::vector<Handle<TextLabel>> _texts;
  Handle<TextLabel> _priceText;
  StateToggleEnum<IapDataConsumable::Style> _styleEnum;
  /// Stands in for a price that the store has not given.
  TranslationKey _unavailableWord;
  AUTHORED_FIELDS(_icons, _buyButton, _texts, _priceText, _styleEnum, _unavailableWord);
};

}  // namespace brisk
