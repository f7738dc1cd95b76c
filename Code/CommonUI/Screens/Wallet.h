#pragma once

#include "Code/CommonUI/CommonScreen.h"

namespace brisk {

class TextLabel;
class UIButton;

/// The two balances, and the button that leads to the packs.
class Wallet final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;

 private:
  Handle<TextLabel> _softCurrencyText;
  Handle<TextLabel> _hardCurrencyText;
  Handle<UIButton> _buyHardCurrencyButton;
  AUTHORED_FIELDS(_softCurrencyText, _hardCurrencyText, _buyHardCurrencyButton);
};

}  // namespace brisk
