#pragma once

#include "Code/Economy/CommonGameMode.h"

namespace brisk::tank {

class Hearts;
class SetbackView;
struct RunContext;

/// What follows a hit, a revive, the end of the road and a beaten boss.
class Endings {
 public:
  Endings(RunContext& run, Hearts& hearts, SetbackView& setback) : _run(run), _hearts(hearts), _setback(setback) {}

  /// Costs a level of the shield, or else a heart and some road.
  void wasDamaged();
  void restartSameSubLevel(RestartType type, CommonGameMode mode);
  /// On to the next sub-level, or to the finish.
  void reachedEnd();
  /// Shows the finish screen, whichever sub-level this is.
  void finish();
  /// Shows the finish screen of the level, with no fanfare of its own: the road's end was not reached.
  void bossBeaten();

 private:
  void loseLastHeart();
  void logWithLevel(const char* event) const;

  RunContext& _run;
  Hearts& _hearts;
  SetbackView& _setback;
};

}  // namespace brisk::tank
