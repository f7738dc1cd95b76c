/*
 * Wires the common screens in a fixed order: shared widgets first, then each screen, and last the
 * automatic start of the first level. Offline earnings stay apart, because their setup needs a
 * production rate that the mode supplies.
 */
#include "Code/CommonUI/CommonUIInit.h"

#include "Code/CommonUI/Screens/MainMenuScreen.h"
#include "Code/CommonUI/Windows/OfflineEarningsScreen.h"
#include "Code/Economy/RewardsUI.h"
#include "Code/Lib/UI/GenericInfoPopup.h"

namespace brisk {

CommonUI::Init::Init(Handle<CommonUI> backing, InitData initData) : _context(backing, std::move(initData)) {
  const CommonUI& ui = *backing;
  ui._genericInfoPopup->hide();
  ui._rewardsUI->init(_context.tracker(), _context.dfg());

  // The screens hear of a new state in this order. The switcher is early, so that they find themselves showing.
  for (const Handle<CommonScreen> screen :
       {ui._appearance, ui._switcher, ui._hud, Handle<CommonScreen>(ui._mainMenu), ui._run, ui._levelFinished, ui._dead,
        ui._spinWheel, ui._shop, ui._dailyRewards, ui._settings, ui._upgradesWindow, ui._farms, ui._savingNotice}) {
    screen->setup(_context);
  }
  // Comes last, so that screens which subscribed in `setup` hear of the change to Playing.
  startFirstLevelAutomatically();
}

void CommonUI::Init::setupOfflineEarnings(const IRxVal<float>& gainPerHourRx) const {
  _context.backing()->_offlineEarnings->setup(_context, gainPerHourRx);
}

void CommonUI::Init::startFirstLevelAutomatically() const {
  const InitData& mode = _context.initData();
  // Levels count from 0. At level 0 with a sub-level of 1 the player is already under way, and the
  // state is left alone.
  if (mode.startGameAutomaticallyForFirstLevel && _context.level() == 0 && mode.subLevelRx.value() <= 0) {
    mode.state.set(ICommonGameState::Playing{CommonGameMode::Level});
  }
}

}  // namespace brisk
