/*
 * Keeps the enabled listeners in a shared list, which each joins and leaves with its enabling, so
 * `current` falls to the newest.
 */
#include "Engine/Audio/SoundListener.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/EnabledList.h"

namespace brisk {

REGISTER_KIND(Component, SoundListener);

Handle<SoundListener> SoundListener::current() { return EnabledList<SoundListener>::newest(); }

void SoundListener::onEnabled() { EnabledList<SoundListener>::join(this); }

void SoundListener::onDisabled() { EnabledList<SoundListener>::leave(this); }

}  // namespace brisk
