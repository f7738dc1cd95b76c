#pragma once

#include <vector>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"

namespace brisk {

class Image;
class TextLabel;
class Wallet;

/// What stays on top of the scene from one state to the next: the balances, the level, and what the run has earned.
class Hud final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;

 private:
  void showLevel(const CommonUIContext& context) const;
  void showGainedSoftCurrency(const CommonUIContext& context);
  void showBestDistance(const CommonUIContext& context) const;

  std::vector<Handle<Wallet>> _wallets;
  Handle<TextLabel> _levelText;
  Handle<Image> _levelProgressFill;
  StateToggleBool _showGainedSoftCurrency;
  Handle<TextLabel> _gainedSoftCurrencyText;
  Handle<TextLabel> _bestTraveledText;
  AUTHORED_FIELDS(_wallets, _levelText, _levelProgressFill, _showGainedSoftCurrency, _gainedSoftCurrencyText,
                  _bestTraveledText);
};

}  // namespace brisk
