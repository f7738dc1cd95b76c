/*
 * Runs the shared life of popups that list units under a ranged and a melee tab. One tracker,
 * _opening, holds the subscriptions and rows of the current opening; it ends when the closing
 * animation finishes or the popup is opened again.
 */
#include "Code/Merge/UI/UnitListPopup.h"

#include "Code/Frame/UnitSelection.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Code/Merge/Level.h"
#include "Engine/Assets/Instantiate.h"

namespace brisk::merge {
namespace {

void setupTab(Handle<UIButton> button, const RxRef<bool>& isRangedTab, bool isRanged, const ITracker& tracker) {
  button->onClick().subscribe(tracker, [isRangedTab, isRanged] { isRangedTab.set(isRanged); });
  // The tab being shown gets the alternative look: with isRangedTab false, that is the melee
  // button.
  button->SetupWithState(isRangedTab.map(
      [isRanged](bool current) { return Some::opt(current == isRanged, UIButton::StateOverride::Alternative); }));
}

}  // namespace

void UnitListPopup::hide() const { _tween->manager().stopAndResetToStart(); }

ITracker UnitListPopup::open(const Level& level, const ITracker& tracker, Handle<SceneObject> itemTemplate,
                             const AddItem& addItem) {
  // Ends the previous opening first, including a closing animation's pending callback, which would
  // otherwise dispose the new one.
  _opening.dispose();
  tracker.track(_opening);
  hide();
  itemTemplate->setActive(false);

  const RxRef<bool> isRangedTab(false);
  setupTab(_rangedTabButton, isRangedTab, true, _opening);
  setupTab(_meleeTabButton, isRangedTab, false, _opening);
  // Switching tabs or seeing a new unit ends `whileListed` and builds the list again. Unseen units
  // are passed on too, and addItem decides what to do with them.
  zipSubscribeWithSubTracker(
      isRangedTab, level.seenUnits, _opening,
      [&game = level.game, addItem](bool isRanged, const ReadOnlyList<std::string>& seen, const ITracker& whileListed) {
        for (const auto unit : isRanged ? game.rangedUnitTemplates() : game.meleeUnitTemplates()) {
          addItem(unit, seen.contains(unit->id()), whileListed);
        }
      });
  _closeButton->onClick().subscribe(_opening, [this] { close(); });
  _tween->manager().play();
  return _opening;
}

void UnitListPopup::close() {
  // Rows and handlers stay until the animation has played out, so the list does not empty while
  // still on screen.
  _opening.track(_tween->manager().playToEnd(false).subscribe([opening = _opening] { opening.dispose(); }));
}

Handle<SceneObject> UnitListPopup::showCopy(Handle<SceneObject> itemTemplate, const ITracker& tracker) {
  const auto item = instantiate(itemTemplate, itemTemplate->parent());
  // The template was switched off in open, so its copy has to be switched on.
  item->setActive(true);
  // Destruction waits for the end of the frame, and the list must not be laid out with the old items meanwhile.
  tracker.track([item] {
    // The item may already have been destroyed by the time the tracker ends.
    if (item) item->setActive(false);
  });
  destroyWith(tracker, item);
  return item;
}

}  // namespace brisk::merge
