#include "Engine/Audio/SoundListener.h"

#include <vector>

#include "Engine/Assets/Register.h"

namespace brisk {
namespace {

std::vector<Handle<SoundListener>> enabledListeners;

}  // namespace

REGISTER_KIND(Component, SoundListener);

Handle<SoundListener> SoundListener::current() { return enabledListeners.empty() ? nullptr : enabledListeners.back(); }

void SoundListener::onEnabled() { enabledListeners.emplace_back(this); }

void SoundListener::onDisabled() { std::erase(enabledListeners, Handle<SoundListener>(this)); }

}  // namespace brisk
