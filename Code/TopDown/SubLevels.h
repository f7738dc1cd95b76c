#pragma once

#include <memory>

#include "Code/Economy/CommonGameMode.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/TopDown/Room.h"

namespace brisk::topdown {

class Steering;
struct Run;

/// Leads a run from room to room, and to its end.
class SubLevels {
 public:
  SubLevels(const Run& run, Arena& arena, const Steering& steering);
  SubLevels(const SubLevels&) = delete;
  SubLevels& operator=(const SubLevels&) = delete;

  /// From 0, and -1 before play begins.
  IRxVal<int> subLevelRx() const { return _subLevelRx; }
  bool hasBegun() const { return _subLevelRx.value() >= 0; }
  /// Null before play begins.
  const Room* room() const { return _room.get(); }

  void begin() const { _subLevelRx.set(0); }
  /// On to the next room, or after the last to the finish screen. Only in play.
  void reachedEnd() const;
  /// Builds the present sub-level anew, perhaps in another of its layouts.
  void respawn() const;

 private:
  void spawnSubLevel(int index, const ITracker& subLevelTracker);
  void finish(CommonGameMode mode) const;

  const Run& _run;
  Arena& _arena;
  const Steering& _steering;
  RxRef<int> _subLevelRx{-1};
  std::unique_ptr<Room> _room;
};

}  // namespace brisk::topdown
