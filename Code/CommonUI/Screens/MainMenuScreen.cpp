/*
 * Wires the menu's buttons: both run buttons lead to the wheel state, each with its own mode, and
 * the policy button opens a page.
 */
#include "Code/CommonUI/Screens/MainMenuScreen.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Device.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, MainMenuScreen);

void MainMenuScreen::setup(const CommonUIContext& context) {
  // `level` counts from 0 and the text from 1, so level 0 asks for 1.
  context.bind(_startButtonText, context.initData().getStartButtonText(context.level() + 1));
  context.enterOnClick(_startButton, ICommonGameState::SpinWheel{CommonGameMode::Level});
  context.enterOnClick(_endlessRunButton, ICommonGameState::SpinWheel{CommonGameMode::Endless});
  // Endless runs stay closed on the first level.
  if (context.level() == 0) _endlessRunButton->SetupWithAlwaysDisabledState();
  _privacyPolicyButton->onClick().subscribe(context.tracker(), [this] { Device::openUrl(_privacyPolicyUrl); });
}

}  // namespace brisk
