/*
 * Adds the hearts and the boss banner to the common screens, which the base class sets up first.
 * The row of hearts is rebuilt whenever the maximum health changes, while a change of health only
 * updates the hearts that stand. The subscriptions end with a tracker tied to the interface's
 * object.
 */
#include "Code/Tank/UI/TankUI.h"

#include <memory>
#include <utility>

#include "Code/Lib/Functional/Exts/Hierarchy.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Code/Tank/UI/TankHeartUI.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"

namespace brisk::tank {
namespace {

using TankOnScreen = std::function<Option<Vector2>()>;

// Heart `i` is alive while health is above `i`: with health 2 of 3, hearts 0 and 1 are alive and
// heart 2 is lost.
void showHearts(Handle<TankHeartUI> original, int count, const IRxVal<int>& healthNow, const TankOnScreen& tankOnScreen,
                const ITracker& tracker) {
  for (int i = 0; i < count; ++i) {
    const auto heart = instantiate(original, original->owner().parent());
    heart->owner().setActive(true);
    // Each heart has its own flag, used up by the first value it receives. It is shared so that
    // copies of the callback see the same one.
    const auto isFirst = std::make_shared<bool>(true);
    healthNow.subscribe(tracker, [heart, i, tankOnScreen, isFirst](int health) {
      // A row that is built anew shows the hearts lost before in their place.
      heart->setAlive(health > i, std::exchange(*isFirst, false) ? None : tankOnScreen());
    });
    // When the tracker ends, the copies go too, so a rebuilt row does not stand beside the old
    // one.
    tracker.track([object = heart->sceneObject()] { Exts::destoySafe(object); });
  }
}

}  // namespace

REGISTER_KIND(Component, TankUI);

TankUI::Init::Init(Handle<TankUI> backing, InitData initData, const IRxVal<bool>& bossVisual,
                   const IRxVal<int>& healthNow, const IRxVal<int>& healthMax, TankOnScreen tankOnScreen)
    : CommonUI::Init(backing->_commonUI, initData) {
  const ITracker tracker = asDisposableTracker(backing->sceneObject());
  const auto hasStruck = std::make_shared<bool>(false);
  // A new sub-level brings a new boss, so the strike may play in full again.
  initData.subLevelRx.subscribe(tracker, [hasStruck] { *hasStruck = false; });
  bossVisual.subscribe(tracker, [backing, hasStruck](bool isShown) {
    backing->_bossVisual.SetInstant(isShown);
    if (!isShown) return;
    using enum VornetManagerV2::Action;
    // The first showing plays the strike; later ones in the same sub-level jump to its end.
    backing->_bossStrike->run(*hasStruck ? StopAndResetToEnd : PlayForwards);
    *hasStruck = true;
  });

  const auto heart = backing->_heartUITemplate;
  // The template sits among its copies and would otherwise show as an extra heart.
  heart->owner().setActive(false);
  // `untilNext` lasts until the next maximum arrives, and the whole row hangs on it.
  healthMax.subscribeWithSubTracker(tracker, [heart, healthNow, tankOnScreen](int count, const ITracker& untilNext) {
    showHearts(heart, count, healthNow, tankOnScreen, untilNext);
  });
}

}  // namespace brisk::tank
