/*
 * Checks the volume and pitch ranges that sounds share, and loads references to sounds. Content
 * that names a clip, or is a list, becomes a new sound defined inline; anything else is resolved
 * as a reference to an existing sound. The loader's templates are instantiated here for both kinds
 * of sound, so their bodies can stay out of the header.
 */
#include "Code/Lib/Sounds/SoundInfo.h"

#include <fmt/core.h>

#include "Code/Lib/Sounds/ContinuousSoundInfo.h"
#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/ContentLoad.h"
#include "Engine/Assets/References.h"
#include "Engine/Audio/SoundClip.h"

namespace brisk {
namespace {

bool namesClips(const ContentValue& content) {
  // A list counts as clips without a look at its items. None and records do not, and go on to be
  // resolved as references.
  if (!content.isScalar() || content.isNone()) return content.isList();
  return Handle(&References::follow(content.text(), content, referenceTargetOf<Asset>())).as<SoundClip>().exists();
}

}  // namespace

void SoundInfo::check(ContentCheck& check) const {
  // The conditions are negated so that NaN, which fails every comparison, is reported too. The
  // maximum is tested only once the minimum holds, because its message offers the minimum as a
  // limit: 0.8 with a maximum of 0.5 is told to use 0.8 to 1.
  if (!(_minVolume >= 0 && _minVolume <= 1)) {
    check.failField("_minVolume", fmt::format("{:g} lies outside 0 to 1", _minVolume), "0 to 1");
  } else if (!(_maxVolume >= _minVolume && _maxVolume <= 1)) {
    check.failField("_maxVolume", fmt::format("{:g} lies outside _minVolume to 1", _maxVolume),
                    fmt::format("{:g} to 1", _minVolume));
  }
  if (!(_minPitch > 0)) {
    check.failField("_minPitch", fmt::format("{:g} is not above 0", _minPitch), "above 0");
  } else if (!(_maxPitch >= _minPitch)) {
    check.failField("_maxPitch", fmt::format("{:g} is below _minPitch", _maxPitch),
                    fmt::format("{:g} or more", _minPitch));
  }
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
