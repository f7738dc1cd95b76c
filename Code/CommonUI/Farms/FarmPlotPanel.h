#pragma once

#include "Code/Economy/AutoGenCurrencyFarmData.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"

namespace brisk {

class CommonUIContext;
class Dropdown;
class Image;
class TextLabel;
class UIButton;
class VornetManagerV2;

/// Describes the selected plot, and lets the player raise it, lower it or choose what it grows.
class FarmPlotPanel final : public Component {
 public:
  /// Follows `plot` through its levels until `tracker` ends.
  void show(const AutoGenCurrencyFarmData::Plot& plot, const CommonUIContext& context, const ITracker& tracker);

  /// Such as "+12.5/h".
  IRxVal<std::string> productionText(float amountPerHour) const;

 private:
  using Level = AutoGenCurrencyFarmData::UpgradeLevelData;
  struct Showing;

  void showLevel(const Option<Level>& level, const ITracker& tracker) const;
  void showNextLevel(const Option<Level>& next, const ITracker& tracker);
  void offerUpgrade(const Showing& showing) const;
  void offerDowngrade(const Showing& showing) const;
  void offerCurrencies(const Showing& showing) const;

  Handle<Image> _farmPlotImage;
  Handle<TextLabel> _farmPlotNameText;
  Handle<TextLabel> _farmPlotProductionText;
  Handle<TextLabel> _upgradeFarmPriceText;
  Handle<TextLabel> _upgradeFarmLevelText;
  Handle<UIButton> _upgradeFarmButton;
  Handle<UIButton> _destructFarmButton;
  Handle<Dropdown> _farmTypeDropdown;
  StateToggleBool _hasNextLevel;
  /// Plays for each plot that is selected and each level that it reaches.
  Handle<VornetManagerV2> _onLevelShown;
  TranslationKey _farmsProduction_x_per_hour;
  TranslationKey _upgradeTo_x;
  TranslationKey _maxedOut;
  /// Takes a currency's name.
  TranslationKey _farmOf_x;
  AUTHORED_FIELDS(_farmPlotImage, _farmPlotNameText, _farmPlotProductionText, _upgradeFarmPriceText,
                  _upgradeFarmLevelText, _upgradeFarmButton, _destructFarmButton, _farmTypeDropdown, _hasNextLevel,
                  _onLevelShown, _farmsProduction_x_per_hour, _upgradeTo_x, _maxedOut, _farmOf_x);
};

}  // namespace brisk
