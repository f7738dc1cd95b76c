#pragma once

#include "Code/Lib/Functional/Measures/Timestamp.h"
#include "Code/Lib/Kit/PooledItemBehavior.h"
#include "Engine/Core/Clock.h"

namespace brisk {

class SoundSource;

/// One running loop: how loud it is now, and whether it goes on.
struct PlayingContSound {
  Handle<SoundSource> source;
  Option<FollowPair> trackPos;
  Duration fadeIn;
  Duration fadeOut;
  float maxVolume = 1;
  Timestamp startedAt = Timestamp::now();
  /// The frame of the last refresh.
  int lastUpdateAt = Clock::frameCount();
  /// The time of the last refresh that found the target valid, from which the fade-out is measured.
  Timestamp lastUpdateAt2 = Timestamp::now();

  void refresh();
  float calcVolume() const;

  bool stopped() const;
  bool noUpdateHappened() const;
  bool targetIsDead() const { return hasLostTarget(trackPos); }
  bool isNotValid() const { return stopped() || noUpdateHappened() || targetIsDead(); }
  bool isValid() const { return !isNotValid(); }
  bool fadeOutEnded() const { return Timestamp::now() > lastUpdateAt2 + fadeOut; }
  bool keepAlive() const { return isValid() || !fadeOutEnded(); }
};

}  // namespace brisk
