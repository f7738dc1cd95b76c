/*
 * Passes pausing, focus changes and quitting on to the scene's components, and pausing and
 * quitting also to the application hooks. Two flags hold the last state, so a repeated report is
 * dropped.
 */
#include "Engine/Scene/Application.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

bool isPaused = false;
bool isFocused = true;

template <class Message>
void broadcast(const Message& message) {
  for (const Handle<SceneObject> object : Scene::allObjects()) {
    if (object) object->send<Component>(message);
  }
}

}  // namespace

void Application::start() {
  isPaused = false;
  isFocused = true;
  Runtime::setPlaying(true);
  Runtime::setShuttingDown(false);
  Clock::reset();
  LoadTimeReset::runAll();
}

void Application::setPaused(bool paused) {
  // The new state is stored before the broadcast, so a component that reports it again from its
  // handler starts no second round.
  if (std::exchange(isPaused, paused) == paused) return;
  broadcast([paused](Component& component) { component.onAppPause(paused); });
  if (paused) ApplicationHook::run(ApplicationEvent::Paused);
}

void Application::setFocused(bool focused) {
  if (std::exchange(isFocused, focused) == focused) return;
  broadcast([focused](Component& component) { component.onAppFocus(focused); });
}

void Application::quit() {
  // Components hear of it before the scene shuts down; the log goes last, to include messages from
  // the steps before.
  broadcast([](Component& component) { component.onAppQuit(); });
  Runtime::setShuttingDown(true);
  Scene::shutDown();
  ApplicationHook::run(ApplicationEvent::Quit);
  EngineLog::deliverPending();
}

}  // namespace brisk
