#pragma once

#include <vector>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"

namespace brisk {

class UIButton;

/// What the player can do about a run: pause it, resume it, give it up, and learn to steer.
class RunControls final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;

 private:
  void showSteeringHint(const CommonUIContext& context);

  Handle<UIButton> _pauseButton;
  Handle<UIButton> _unpauseButton;
  std::vector<Handle<UIButton>> _restartButtons;
  StateToggleBool _stateBoolTutorial;
  AUTHORED_FIELDS(_pauseButton, _unpauseButton, _restartButtons, _stateBoolTutorial);
};

}  // namespace brisk
