/*
 * Shows what a newly merged unit gains over the one before it, and reports through a future when
 * the player has dismissed it.
 */
#include "Code/Merge/UI/NewMergeUnitUnlockedPopup.h"

#include "Code/Economy/GamesExts.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::merge {

REGISTER_KIND(Component, NewMergeUnitUnlockedPopup);

Future<Nothing> NewMergeUnitUnlockedPopup::show(Handle<MergeMainUnit> before, Handle<MergeMainUnit> after,
                                                const ITracker& tracker) {
  hide();
  describe(*after, tracker);
  // The plus sign is fixed, so `after` is expected to be at least as strong as `before`.
  _deltaHp->setText("+" + GamesExts::toMinimalString(after->initialHealth() - before->initialHealth(), true));
  _deltaAttack->setText("+" + GamesExts::toMinimalString(after->damage() - before->damage(), true));
  _visible.set(true);
  _tween->manager().play();

  const Promise<Nothing> closed;
  // If `tracker` ends before the click, the future stays incomplete.
  _okButton->onClick().subscribeForOneEvent(tracker, [tween = _tween, visible = _visible, closed] {
    tween->manager().playToEnd(false).subscribe([visible, closed] {
      // Turned off before the promise completes, so whoever waits on it already finds the popup
      // invisible.
      visible.set(false);
      closed.tryComplete();
    });
  });
  return closed.future();
}

void NewMergeUnitUnlockedPopup::hide() const { _tween->manager().stopAndResetToStart(); }

}  // namespace brisk::merge
