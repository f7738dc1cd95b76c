#pragma once

#include "Code/Lib/Functional/Closure.h"
#include "Code/Merge/Grid/Arrangement.h"
#include "Code/Merge/Prices.h"
#include "Code/Merge/UI/MergeUI.h"

namespace brisk::merge {

class MergeGameGrid;
struct Level;

/// Opens the buttons one at a time. Each battle that the player has fought to its end, won or not, is one lesson
/// further: fight, buy a ranged unit, buy a melee unit and merge, move a unit to the front. How far a lesson has come
/// is read from the units that the player owns, which are stored with the purchase or the merge that moves it on, so a
/// restart resumes it where it was.
class MergeUI::Tutorial {
 public:
  /// `grid` is the player's.
  Tutorial(Handle<MergeUI> ui, const Level& level, Handle<MergeGameGrid> grid, ITracker tracker);
  Tutorial(const Tutorial&) = delete;
  Tutorial& operator=(const Tutorial&) = delete;

 private:
  /// Waits for the click on `button`, or goes on at once when the player `hasBought` what the lesson sells.
  void teachBuying(Prices::Kind kind, Handle<UIButton> button, Handle<SceneObject> hint, bool hasBought,
                   const Closure<void()>& then) const;
  /// Makes sure, once for each lesson, that the player can pay.
  void topUp(Prices::Kind kind) const;
  void teachMerging() const;
  void awaitMergeResult() const;
  void teachMoving() const;
  /// Stands the hint of moving on a cell of `fighter` behind the front row, until `tracker` ends.
  void pointAtFighter(Template<MergeMainUnit> fighter, const ITracker& tracker) const;
  void pointAtStart() const;
  void showStart(bool shown) const;
  /// Runs `action` for the first event only.
  void once(const IRxObservable<Nothing>& event, const Closure<void()>& action) const;

  Handle<MergeUI> _ui;
  const Level& _level;
  Handle<MergeGameGrid> _grid;
  ITracker _tracker;
};

}  // namespace brisk::merge
