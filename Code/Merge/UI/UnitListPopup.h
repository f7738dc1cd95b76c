#pragma once

#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Reactive/IRxObservable.h"
#include "Code/Merge/MergeMainUnit.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
class UIButton;
class VornetManagerV2;
}  // namespace brisk

namespace brisk::merge {

struct Level;

/// A window with a tab for each chain. Its items are made anew when the tab changes or the player gains a unit.
class UnitListPopup : public Component {
 public:
  void hide() const;

  void onDestroyed() override { _opening.dispose(); }

 protected:
  /// Makes the item of one unit, if it gets one, to last until the tracker ends.
  using AddItem = Closure<void(Handle<MergeMainUnit> unit, bool isSeen, const ITracker&)>;

  /// Ends the opening before it. Answers the tracker of this one, which ends when the window has closed.
  ITracker open(const Level& level, const ITracker& tracker, Handle<SceneObject> itemTemplate, const AddItem& addItem);
  void close();

  template <class Item>
  static Handle<Item> copyOf(Handle<Item> itemTemplate, const ITracker& tracker) {
    return showCopy(itemTemplate->sceneObject(), tracker)->template component<Item>();
  }

 private:
  static Handle<SceneObject> showCopy(Handle<SceneObject> itemTemplate, const ITracker& tracker);

  Handle<UIButton> _closeButton;
  Handle<UIButton> _rangedTabButton;
  Handle<UIButton> _meleeTabButton;
  Handle<VornetManagerV2> _tween;
  AUTHORED_FIELDS(_closeButton, _rangedTabButton, _meleeTabButton, _tween);

  DisposableTracker _opening;
};

}  // namespace brisk::merge
