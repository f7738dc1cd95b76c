#pragma once

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/Reactive/ITracker.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"

namespace brisk {

class FarmPlotPanel;
class TextLabel;
class UIButton;

/// The way to the currency farms and back, over a 3D scene of their own. It also keeps them producing.
class FarmsScreen final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;

 private:
  void setupButtons(const CommonUIContext& context) const;
  void beginVisit(const CommonUIContext& context, const ITracker& visit);

  /// It lies in the main menu, and is hidden in a game without farms.
  Handle<UIButton> _goToFarmsButton;
  Handle<TextLabel> _farmsButtonText;
  Handle<UIButton> _exitFarmsButton;
  Handle<TextLabel> _farmsProductionText;
  StateToggleBool _stateBoolHasSelectedFarm;
  Handle<FarmPlotPanel> _plotPanel;
  AUTHORED_FIELDS(_goToFarmsButton, _farmsButtonText, _exitFarmsButton, _farmsProductionText, _stateBoolHasSelectedFarm,
                  _plotPanel);
};

}  // namespace brisk
