#include "Engine/Audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/SoundListener.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// Stands in for a minimum distance of 0, which would give no gain at all.
constexpr float leastMinDistance = 0.1f;
constexpr float lowestPitch = 0.01f;
/// Nothing sits wholly in one ear.
constexpr float widestPan = 0.6f;

}  // namespace

REGISTER_KIND(Component, SoundSource);

void SoundSource::setClip(Handle<SoundClip> clip) {
  stop();
  _clip = clip;
}

void SoundSource::setVolume(float volume) { _volume = math::clamp01(volume); }

void SoundSource::play() {
  stop();
  _playing = _clip && isActiveAndEnabled();
  _wantsVoice = _playing;
  _playhead = 0;
  _playheadTime = Clock::preciseUnscaledTime();
}

void SoundSource::stop() {
  if (Mixer* mixer = Audio::mixer()) mixer->stop(_voice);
  _voice = 0;
  _playing = false;
}

void SoundSource::onEnabled() {
  if (_playOnEnable) play();
}

void SoundSource::onLateFrame() {
  if (!_playing) return;
  if (Mixer* mixer = Audio::mixer()) sound(*mixer);

  const double now = Clock::preciseUnscaledTime();
  _playhead += (now - std::exchange(_playheadTime, now)) * speed();
  if (_loop) {
    _playhead = std::fmod(_playhead, _clip->length());
  } else if (_playhead >= _clip->length()) {
    // The device is a little behind the clock, so the voice is left to ring out.
    _voice = 0;
    _playing = false;
  }
}

void SoundSource::sound(Mixer& mixer) {
  const VoiceSettings settings = voiceSettings();
  if (mixer.adjust(_voice, settings) || !std::exchange(_wantsVoice, false)) return;
  _voice = mixer.play(_clip->file(), settings);
  // A loop that finds every voice taken asks again; a one-shot sound would come too late.
  _wantsVoice = _loop;
}

float SoundSource::speed() const { return std::max(_pitch, lowestPitch); }

VoiceSettings SoundSource::voiceSettings() const {
  VoiceSettings settings{.gain = _volume, .pitch = speed(), .loop = _loop};
  const Handle<SoundListener> listener = SoundListener::current();
  if (!listener || _spatialBlend <= 0) return settings;

  const Vector3 offset = owner().position() - listener->owner().position();
  const float nearest = std::max(_minDistance, leastMinDistance);
  const float distance = math::clamp(offset.magnitude(), nearest, std::max(_maxDistance, nearest));
  settings.gain *= math::lerp(1, nearest / distance, _spatialBlend);
  settings.pan = math::lerp(0, dot(offset.normalized(), listener->owner().right()) * widestPan, _spatialBlend);
  return settings;
}

}  // namespace brisk
