#pragma once

#include <functional>
#include <map>

#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/Reactive/ITracker.h"
#include "Engine/Core/ObjectPool.h"

namespace brisk {

class UiRect;
class UpgradesWindowSlot;

/// One reel of the upgrades window. It scrolls through the offers, stops on one, and then takes taps.
class UpgradeReel {
 public:
  using RowPool = ObjectPool<Handle<UpgradesWindowSlot>>;

  /// What the reels of one window share.
  struct Window {
    /// Ends the reels and gives their rows back, so the pool must outlive it.
    ITracker tracker;
    RowPool* rows;
    float rowHeight;
    /// In the order in which they pass; after the last comes the first.
    ReadOnlyList<UpgradeOffer> offers;
    std::function<void(const UpgradeOffer&)> onTaken;
  };

  /// Scrolls `distance` rows on `rt`, and stops on the offer at `chosenRow`.
  static void start(const Window& window, Handle<UiRect> rt, float distance, int chosenRow);

 private:
  UpgradeReel(Window window, Handle<UiRect> rt, float distance, int chosenRow);

  /// False when the reel has stopped.
  bool step();
  void placeRows();
  Handle<UpgradesWindowSlot> viewOf(int row);
  void takeTaps() const;
  const UpgradeOffer& offerOn(int row) const;

  Window _window;
  Handle<UiRect> _rt;
  int _chosenRow;
  /// The row that is in the middle, with a fraction while two share it.
  float _offset;
  float _rowsLeft;
  std::map<int, Handle<UpgradesWindowSlot>> _visible;
};

}  // namespace brisk
