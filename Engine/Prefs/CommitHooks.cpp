/*
 * Static hooks tie the preference store to the application: the frame loop's commit phase calls
 * commitFrame, while pausing and quitting call commit at once.
 */
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/FrameLoop.h"

namespace brisk {
namespace {

void commitFrame() { PreferenceStore::instance().commitFrame(); }
void commitNow() { PreferenceStore::instance().commit(); }

const FrameHook atFrameEnd{FramePhase::Commit, "PreferenceStore", commitFrame};
const ApplicationHook onPause{ApplicationEvent::Paused, "PreferenceStore", commitNow};
const ApplicationHook onQuit{ApplicationEvent::Quit, "PreferenceStore", commitNow};

}  // namespace
}  // namespace brisk
