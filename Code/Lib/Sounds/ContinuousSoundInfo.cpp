/*
 * Passes requests for a looping sound to the shared controller, and checks and loads its authored
 * fields.
 */
#include "Code/Lib/Sounds/ContinuousSoundInfo.h"

#include "Code/Lib/Sounds/SoundsController.h"
#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Asset, ContinuousSoundInfo);

void ContinuousSoundInfo::playOrUpdate(const Option<SoundPosition>& xz) const {
  SoundsController::instance().playOrUpdate(xz, *this);
}

void ContinuousSoundInfo::check(ContentCheck& check) const {
  SoundInfo::check(check);
  // A fade of zero is accepted.
  check.require(_fadeIn >= Duration::zero() && _fadeOut >= Duration::zero(), "a fade cannot be negative");
}

void ContinuousSoundInfo::loadShorthand(const ContentValue& content) {
  constexpr Duration shortFade(0.3f);
  content.loadInto(_clip);
  keepRecordedPitch();
  // Content that is just a clip has no fades to read, so both are set here.
  _fadeIn = _fadeOut = shortFade;
}

}  // namespace brisk
