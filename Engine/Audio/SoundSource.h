#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Plays one clip at a time, at its object's position. Disabling it stops the sound.
class SoundSource : public Component {
 public:
  static constexpr FrameOrder frameOrder = FrameOrder::Sounds;

  Handle<SoundClip> clip() const { return _clip; }
  /// Stops what is playing.
  void setClip(Handle<SoundClip> clip);
  bool loop() const { return _loop; }
  void setLoop(bool loop) { _loop = loop; }
  bool playOnEnable() const { return _playOnEnable; }
  void setPlayOnEnable(bool playOnEnable) { _playOnEnable = playOnEnable; }
  /// From 0 to 1.
  float volume() const { return _volume; }
  void setVolume(float volume);
  /// A factor on the clip's speed.
  float pitch() const { return _pitch; }
  void setPitch(float pitch) { _pitch = pitch; }

  /// At 0 the sound is the same everywhere; at 1 it comes from the side on which it is, with a gain of
  /// min / clamp(distance, min, max). It is never silent, however far away.
  float spatialBlend() const { return _spatialBlend; }
  void setSpatialBlend(float blend) { _spatialBlend = blend; }
  float minDistance() const { return _minDistance; }
  void setMinDistance(float distance) { _minDistance = distance; }
  float maxDistance() const { return _maxDistance; }
  void setMaxDistance(float distance) { _maxDistance = distance; }

  /// From the beginning. Does nothing without a clip or while disabled.
  void play();
  void stop();
  /// Follows the unscaled game clock, whether or not anything is heard.
  bool isPlaying() const { return _playing; }

  void onEnabled() override;
  void onLateFrame() override;
  void onDisabled() override { stop(); }

 private:
  float speed() const;
  VoiceSettings voiceSettings() const;
  void sound(Mixer& mixer);

  Handle<SoundClip> _clip;
  bool _loop = false;
  bool _playOnEnable = false;
  float _volume = 1;
  float _pitch = 1;
  float _spatialBlend = 0;
  float _minDistance = 1;
  float _maxDistance = 25;
  AUTHORED_FIELDS(mayBeUnset(_clip), _loop, _playOnEnable, _volume, _pitch, _spatialBlend, _minDistance, _maxDistance);

  bool _playing = false;
  bool _wantsVoice = false;
  VoiceId _voice = 0;
  /// Seconds into the clip, as of the clock's `_playheadTime`.
  double _playhead = 0;
  double _playheadTime = 0;
};

}  // namespace brisk
