#pragma once

#include <vector>

#include "Code/Lib/Sounds/SoundInfo.h"
#include "Engine/Audio/SoundClip.h"

namespace brisk {

/// A one-shot sound: one of its clips, picked at random. Without clips it is silent.
class SingleSoundInfo final : public SoundInfo {
 public:
  const std::vector<Handle<SoundClip>>& clips() const { return _clips; }

  void play(const Option<SoundPosition>& xz) const;
  void play(const SoundPosition& xz) const { play(Some::a(xz)); }
  /// Without a position: the same everywhere.
  void playForUI() const { play(None); }

 private:
  /// A clip, or a list of them.
  void loadShorthand(const ContentValue& content);

  std::vector<Handle<SoundClip>> _clips;
  AUTHORED_FIELDS_AFTER(SoundInfo, _clips);
};

template <>
struct AuthoredValue<Handle<SingleSoundInfo>> : AuthoredSound<SingleSoundInfo> {};

}  // namespace brisk
