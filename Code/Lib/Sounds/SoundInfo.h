#pragma once

#include "Code/Lib/Functional/Either.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

class SceneObject;

/// A point, which on the ground is (x, z), or an object to follow. A follower is cut off when its object is disabled,
/// destroyed or gets a newer follower, so a sound that should outlast its object is played at a point.
using SoundPosition = Either<Vector2, Handle<SceneObject>>;

/// How far a positioned sound carries.
enum class SoundLevel { SuperWeak = -2, Weak = -1, Normal = 0, Loud = 1, SuperLoud = 2 };

template <>
struct EnumRange<SoundLevel> {
  static constexpr int min = -2;
  static constexpr int max = 2;
};

/// What both kinds of sound have. Volume and pitch are drawn anew for each start.
class SoundInfo : public Asset {
 public:
  float minVolume() const { return _minVolume; }
  float maxVolume() const { return _maxVolume; }
  float minPitch() const { return _minPitch; }
  float maxPitch() const { return _maxPitch; }
  SoundLevel soundLevel() const { return _soundLevel; }

  void check(ContentCheck& check) const;

 protected:
  void keepRecordedPitch() { _minPitch = _maxPitch = 1; }

 private:
  float _minVolume = 0.95f;
  float _maxVolume = 1;
  float _minPitch = 0.9f;
  float _maxPitch = 1.1f;
  SoundLevel _soundLevel = SoundLevel::Normal;
  AUTHORED_FIELDS(_minVolume, _maxVolume, _minPitch, _maxPitch, _soundLevel);
};

/// A reference to a sound, for which content may also write just its clip.
template <class Info>
struct AuthoredSound {
  static void load(Handle<Info>& sound, const ContentValue& content);
  static void check(Handle<Info>& sound, ContentCheck& check);
};

}  // namespace brisk
