#pragma once

#include "Code/Frame/DataFromGameData.h"

namespace brisk {

class IGameControlData;
class PaintSlot;
class TrailItem;

/// What a mode hands to its own live objects and to the common screens.
struct CommonGameInitData {
  /// Offers the mode's trails, the paints of all its units, and the accessories that fit at least one of them.
  static CommonGameInitData forMode(const IGameControlData& mode, int level, const DataFromGameData& dfg);

  /// Counted from 0, and read once for each scene.
  int level = 0;
  DataFromGameData dfg;
  ReadOnlyList<Handle<PaintSlot>> paintSlots;
  AccessoryCatalogue accessoryItems;
  ReadOnlyList<Handle<TrailItem>> trailItems;
};

}  // namespace brisk
