#pragma once

#include "Code/Lib/Functional/Closure.h"
#include "Code/Merge/Prices.h"
#include "Code/Merge/UI/MergeUI.h"

namespace brisk::merge {

struct Level;

/// Opens the buttons one at a time. Each battle that the player has started, won or not, is one lesson further: fight,
/// buy a ranged unit, buy a melee unit and merge, move a unit to the front.
class MergeUI::Tutorial {
 public:
  Tutorial(Handle<MergeUI> ui, const Level& level, ITracker tracker);
  Tutorial(const Tutorial&) = delete;
  Tutorial& operator=(const Tutorial&) = delete;

 private:
  /// Makes sure, once for each lesson, that the player can pay, and waits for the click.
  void teachBuying(Prices::Kind kind, Handle<UIButton> button, Handle<SceneObject> hint,
                   const Closure<void()>& then) const;
  void teachMerging() const;
  void awaitMergeResult() const;
  void teachMoving() const;
  void pointAtStart() const;
  void showStart(bool shown) const;
  /// Runs `action` for the first event only.
  void once(const IRxObservable<Nothing>& event, const Closure<void()>& action) const;

  Handle<MergeUI> _ui;
  const Level& _level;
  ITracker _tracker;
};

}  // namespace brisk::merge
