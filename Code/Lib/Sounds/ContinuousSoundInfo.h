#pragma once

#include "Code/Lib/Functional/Measures/Duration.h"
#include "Code/Lib/Sounds/SoundInfo.h"
#include "Engine/Audio/SoundClip.h"

namespace brisk {

/// A loop that sounds for as long as somebody asks for it.
class ContinuousSoundInfo final : public SoundInfo {
 public:
  Handle<SoundClip> clip() const { return _clip; }
  Duration fadeIn() const { return _fadeIn; }
  Duration fadeOut() const { return _fadeOut; }

  /// Call it on every frame; three frames after the last call the sound fades. There is one voice without a position,
  /// one for each followed object, and one for all points, which moves to the latest of them.
  void playOrUpdate(const Option<SoundPosition>& xz) const;
  void playOrUpdate(const SoundPosition& xz) const { playOrUpdate(Some::a(xz)); }

  void check(ContentCheck& check) const;

 private:
  /// A clip, which is then played as music needs it: in tune, and with short fades.
  void loadShorthand(const ContentValue& content);

  Handle<SoundClip> _clip;
  Duration _fadeIn;
  Duration _fadeOut;
  AUTHORED_FIELDS_AFTER(SoundInfo, _clip, _fadeIn, _fadeOut);
};

template <>
struct AuthoredValue<Handle<ContinuousSoundInfo>> : AuthoredSound<ContinuousSoundInfo> {};

}  // namespace brisk
