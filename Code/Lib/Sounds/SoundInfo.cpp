#include "Code/Lib/Sounds/SoundInfo.h"

#include "Code/Lib/Sounds/ContinuousSoundInfo.h"
#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/ContentLoad.h"
#include "Engine/Assets/References.h"
#include "Engine/Audio/SoundClip.h"

namespace brisk {
namespace {

bool namesClips(const ContentValue& content) {
  if (!content.isScalar() || content.isNone()) return content.isList();
  return Handle(&References::follow(content.text(), content, referenceTargetOf<Asset>())).as<SoundClip>().exists();
}

}  // namespace

void SoundInfo::check(ContentCheck& check) const {
  check.require(0 <= _minVolume && _minVolume <= _maxVolume && _maxVolume <= 1,
                "_minVolume and _maxVolume must be in order, and within 0 to 1");
  check.require(0 < _minPitch && _minPitch <= _maxPitch, "_minPitch and _maxPitch must be in order, and above 0");
}

template <class Info>
void AuthoredSound<Info>::load(Handle<Info>& sound, const ContentValue& content) {
  const ReferenceTarget target = referenceTargetOf<Info>();
  sound = Handle<Info>::fromId(namesClips(content) ? content.scope().load.defineInline(content, target).id()
                                                   : References::resolve(content, target));
}

template <class Info>
void AuthoredSound<Info>::check(Handle<Info>& sound, ContentCheck& check) {
  References::checkSet(sound.exists(), check);
}

template struct AuthoredSound<SingleSoundInfo>;
template struct AuthoredSound<ContinuousSoundInfo>;

}  // namespace brisk
