/*
 * Passes a one-shot sound on to the controller that plays it, and reads its short content form, a
 * bare clip or a list, into the clips.
 */
#include "Code/Lib/Sounds/SingleSoundInfo.h"

#include "Code/Lib/Sounds/SoundsController.h"
#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Asset, SingleSoundInfo);

void SingleSoundInfo::play(const Option<SoundPosition>& xz) const { SoundsController::instance().play(xz, *this); }

void SingleSoundInfo::loadShorthand(const ContentValue& content) {
  if (content.isList()) {
    content.loadInto(_clips);
  } else {
    _clips = {content.as<Handle<SoundClip>>()};
  }
}

}  // namespace brisk
