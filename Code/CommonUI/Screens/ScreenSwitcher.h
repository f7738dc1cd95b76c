#pragma once

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"

namespace brisk {

/// Shows the screen that the game state names, and the parts of the HUD that go with it.
class ScreenSwitcher final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;
  void onFrame() override;

 private:
  StateToggleEnum<CommonGameStateEnum> _commonGameStateEnum;
  StateToggleEnum<CommonGameMode> _gameMode;
  StateToggleBool _showSoftCurrency;
  StateToggleBool _showLevelProgress;
  AUTHORED_FIELDS(_commonGameStateEnum, _gameMode, _showSoftCurrency, _showLevelProgress);

  /// Once a frame has been played, a change of state fades from one screen to the next.
  bool _hasPlayed = false;
};

}  // namespace brisk
