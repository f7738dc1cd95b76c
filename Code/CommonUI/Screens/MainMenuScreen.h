#pragma once

#include <string>

#include "Code/CommonUI/CommonScreen.h"

namespace brisk {

class TextLabel;
class UIButton;

/// Starts a run. The buttons that lead to other screens are wired by those screens.
class MainMenuScreen final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;
  Handle<UIButton> startButton() const { return _startButton; }

 private:
  Handle<UIButton> _startButton;
  Handle<TextLabel> _startButtonText;
  Handle<UIButton> _endlessRunButton;
  Handle<UIButton> _privacyPolicyButton;
  std::string _privacyPolicyUrl;
  /// Free for a layout's own use; the common screens do not listen to it.
  Handle<UIButton> _goToMainButton;
  AUTHORED_FIELDS(_startButton, _startButtonText, _endlessRunButton, _privacyPolicyButton, nonEmpty(_privacyPolicyUrl),
                  mayBeUnset(_goToMainButton));
};

}  // namespace brisk
