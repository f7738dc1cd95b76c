#include "Code/CommonUI/Screens/ScreenSwitcher.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Engine/Assets/Register.h"

namespace brisk {
namespace {

using State = ICommonGameState;

bool showsSoftCurrency(const State& state, const InitData& mode) {
  if (state.is<State::MainMenu>()) return mode.showSoftCurrencyInGame;
  if (state.is<State::Finished>()) return mode.showSoftCurrencyInFinishScreen;
  return state.is<State::Shop, State::AutoGenCurrency>();
}

bool showsLevelProgress(const State& state, const InitData& mode) {
  if (state.is<State::MainMenu>()) return mode.showLevelInMainMenu;
  return state.is<State::Shop, State::Playing, State::Paused, State::Dead>() &&
         state.runMode() == CommonGameMode::Level;
}

}  // namespace

REGISTER_KIND(Component, ScreenSwitcher);

// The screen of a scene's first frame stands whole in it, as the last screen of the scene before did in its last one,
// so that no frame between them shows the bare scene. From then on screens fade.
void ScreenSwitcher::setup(const CommonUIContext& context) {
  context.state().subscribe(context.tracker(), [this, context](const State& state) {
    const auto apply = [fades = _hasPlayed](auto& toggle, auto value) {
      if (fades) {
        toggle.DoTransitionManualUpdate(value);
      } else {
        toggle.SetInstant(value);
      }
    };
    apply(_commonGameStateEnum, state.enm());
    apply(_showSoftCurrency, showsSoftCurrency(state, context.initData()));
    apply(_gameMode, state.runMode());
    apply(_showLevelProgress, showsLevelProgress(state, context.initData()));
  });
}

void ScreenSwitcher::onFrame() {
  _showSoftCurrency.update();
  _showLevelProgress.update();
  _gameMode.update();
  _commonGameStateEnum.update();
  _hasPlayed = true;
}

}  // namespace brisk
