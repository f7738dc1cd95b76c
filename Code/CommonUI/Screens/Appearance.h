#pragma once

#include <vector>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/CommonUI/Screens/LimitUiEffect.h"
#include "Code/CommonUI/UiScreenType.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"

namespace brisk {

class Image;

/// Fits the shared screens to one game: its layout, its icons, its background, and what it has on offer.
class Appearance final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;

 private:
  void showOffers(const CommonUIContext& context);
  void showBackground(const CommonUIContext& context) const;

  StateToggleEnum<UiScreenType> _uiTypeToggle;
  std::vector<LimitUiEffect> _limitUiEffects;
  std::vector<LimitUiEffect> _limitUiEffects2;
  StateToggleBool _adsEnabled;
  StateToggleBool _hasPurchases;
  /// Whether a pack gives hard currency.
  StateToggleBool _hasHardCurrency;
  Handle<Image> _background;
  std::vector<Handle<Image>> _softCurrencyImages;
  std::vector<Handle<Image>> _softCurrencyImages2;
  std::vector<Handle<Image>> _hardCurrencyImages;
  AUTHORED_FIELDS(_uiTypeToggle, _limitUiEffects, _limitUiEffects2, _adsEnabled, _hasPurchases, _hasHardCurrency,
                  _background, mayBeUnset(_softCurrencyImages), mayBeUnset(_softCurrencyImages2),
                  mayBeUnset(_hardCurrencyImages));
};

}  // namespace brisk
