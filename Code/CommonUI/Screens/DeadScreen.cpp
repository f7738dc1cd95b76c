/*
 * Wires the revive button: a click starts the rewarded ad, and an earned reward restarts the run
 * from the checkpoint in the mode the player died in. `_isWatching` blocks the button meanwhile.
 */
#include "Code/CommonUI/Screens/DeadScreen.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/IAdsManager.h"
#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Component, DeadScreen);

void DeadScreen::setup(const CommonUIContext& context) {
  _watchAdToReviveButton->SetupWithState(zip(_isWatching, context.dfg().adsManager->rewardedAdState(),
                                             [](bool isWatching, const IAdsManager::IRewardedAdState& ad) {
                                               return Some::opt(isWatching || !ad.maybeWatch(),
                                                                UIButton::StateOverride::Disabled);
                                             }));
  _watchAdToReviveButton->onClick().subscribeWithSubTracker(
      context.tracker(), [this, context](const ITracker& clickTracker) { watchAdToRevive(context, clickTracker); });
}

void DeadScreen::watchAdToRevive(const CommonUIContext& context, const ITracker& clickTracker) {
  // Both are read again at the click, since the state or the ad may have changed since the button
  // was set up.
  const auto dead = context.state().value().as<ICommonGameState::Dead>();
  const auto watch = context.dfg().adsManager->rewardedAdState().value().maybeWatch();
  if (!dead || !watch) return;

  _isWatching.set(true);
  // Counts the clicks that start an ad, earned or not, from 0: the second such click sends 1.
  FirebaseInit::logAnalytics("Click_revive", {{"totalRevives", _totalRevives++}});
  clickTracker.track((*watch)("revive").subscribe([this, context, mode = dead->mode](bool earned) {
    if (earned) {
      context.initData().restartSameSubLevel(RestartType::FromCheckpoint, mode);
      _onRevived.invoke();
    }
    // Runs without a reward too, or the button would stay disabled.
    _isWatching.set(false);
  }));
}

}  // namespace brisk
