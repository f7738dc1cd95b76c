/*
 * Tracks when a continuous sound was last asked for, and derives its volume from that.
 */
#include "Code/Lib/Sounds/PlayingContSound.h"

#include "Engine/Audio/SoundSource.h"

namespace brisk {
namespace {

constexpr int framesUntilFadeOut = 3;

}  // namespace

void PlayingContSound::refresh() {
  lastUpdateAt = Clock::frameCount();
  if (!targetIsDead()) lastUpdateAt2 = Timestamp::now();
}

float PlayingContSound::calcVolume() const {
  const Timestamp now = Timestamp::now();
  const Timestamp fadedInAt = startedAt + fadeIn;
  const float volume = now < fadedInAt ? now.remap(startedAt, fadedInAt, 0, maxVolume) : maxVolume;
  const bool isFadingOut = noUpdateHappened() && now > lastUpdateAt2;
  // The fade runs from the last refresh, not from the frame that noticed the silence, and starts
  // at whatever volume the fade-in has reached.
  return isFadingOut ? now.remap(lastUpdateAt2, lastUpdateAt2 + fadeOut, volume, 0) : volume;
}

bool PlayingContSound::stopped() const { return !source->isPlaying(); }

// Refreshed in frame 10, a sound counts as abandoned from frame 13.
bool PlayingContSound::noUpdateHappened() const { return Clock::frameCount() - lastUpdateAt >= framesUntilFadeOut; }

}  // namespace brisk
