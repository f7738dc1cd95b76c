/*
 * Holds the one open mixer and the master volume, which lasts while no device is open. A frame
 * hook updates the mixer, and a load-time reset puts the volume back to 1.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/FrameLoop.h"

namespace brisk {
namespace {

/// Only `Audio::close` deletes it: by the time statics are destroyed, the sound library may have shut down.
Mixer* openMixer = nullptr;
float master = 1;

void updateMixer() {
  if (openMixer) openMixer->update();
}

const FrameHook updateHook{FramePhase::Effects, "Audio", &updateMixer};
const LoadTimeReset reset{"Audio", [] { Audio::setMasterVolume(1); }, ResetOrder::Engine};

void open(Mixer::Output output) {
  // The old mixer must be gone before the next one opens, since only one may exist.
  Audio::close();
  openMixer = Mixer::open(output).release();
  if (!openMixer) EngineLog::warning("No sound device: the game will be silent");
  // A new mixer knows nothing of the volume set before it, so it is passed on here.
  Audio::setMasterVolume(master);
}

}  // namespace

void Audio::openDevice() { open(Mixer::Output::Speakers); }

void Audio::openLoopback() { open(Mixer::Output::Loopback); }

void Audio::close() {
  delete openMixer;
  openMixer = nullptr;
}

float Audio::masterVolume() { return master; }

void Audio::setMasterVolume(float volume) {
  master = math::clamp01(volume);
  if (openMixer) openMixer->setMasterGain(master);
}

std::vector<float> Audio::capture(float seconds) {
  // Half a second asks for 22050 frames, which come back as 44100 floats.
  return openMixer ? openMixer->render(math::roundToInt(seconds * captureRate)) : std::vector<float>{};
}

Mixer* Audio::mixer() { return openMixer; }

}  // namespace brisk
