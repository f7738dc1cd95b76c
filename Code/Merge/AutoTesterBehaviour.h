#pragma once

#include "Code/Lib/Functional/Measures/Percentage.h"
#include "Code/Merge/MergeMainUnit.h"

namespace brisk::merge {

/// A preset of the auto tester. The game only asks whether one is active: then battles are decided within a frame, and
/// there is no tutorial and no feedback.
struct AutoTesterBehaviour {
  int _fromLevel = 3;
  int _toLevel = 50;
  int _startingSc = 1500;
  int _startingHc = 5;
  int _seed = 0;
  ReadOnlyList<Handle<MergeMainUnit>> _meleeLoadout;
  ReadOnlyList<Handle<MergeMainUnit>> _rangedLoadout;
  float _waitSecondsBetweenStages = 1;
  Percentage _chanceToBuyMelee{0.5F};
  Percentage _chanceToBuyRanged{0.5F};
  Percentage _chanceToWatchAdToDoubleRewards{0.5F};
  Percentage _chanceToWatchAdForMelee{0.5F};
  Percentage _chanceToWatchAdForRanged{0.5F};
  Percentage _chanceToSpawnUnitsUsingHc{0.5F};
  Percentage _chanceToTryMeleeFirst{0.5F};
  Percentage _chanceToMerge{0.5F};
  AUTHORED_FIELDS(_fromLevel, _toLevel, _startingSc, _startingHc, _seed, _meleeLoadout, _rangedLoadout,
                  _waitSecondsBetweenStages, _chanceToBuyMelee, _chanceToBuyRanged, _chanceToWatchAdToDoubleRewards,
                  _chanceToWatchAdForMelee, _chanceToWatchAdForRanged, _chanceToSpawnUnitsUsingHc,
                  _chanceToTryMeleeFirst, _chanceToMerge);
};

}  // namespace brisk::merge
