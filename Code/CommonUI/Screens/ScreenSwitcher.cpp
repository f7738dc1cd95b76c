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

void ScreenSwitcher::setup(const CommonUIContext& context) {
  context.state().subscribe(context.tracker(), [this, context](const State& state) {
    _commonGameStateEnum.DoTransitionManualUpdate(state.enm());
    _showSoftCurrency.DoTransitionManualUpdate(showsSoftCurrency(state, context.initData()));
    _gameMode.DoTransitionManualUpdate(state.runMode());
    _showLevelProgress.DoTransitionManualUpdate(showsLevelProgress(state, context.initData()));
  });
}

void ScreenSwitcher::onFrame() {
  _showSoftCurrency.update();
  _showLevelProgress.update();
  _gameMode.update();
  _commonGameStateEnum.update();
}

}  // namespace brisk
