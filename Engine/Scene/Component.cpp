/*
 * Passes a component's requests on to the lifecycle, the routine scheduler and the destruction
 * code, which do the work.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/ComponentLifecycle.h"
#include "Engine/Scene/Destruction.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

const std::string& Component::name() const { return _owner->name(); }

Handle<SceneObject> Component::sceneObject() const { return _owner; }

void Component::setEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The flag is written first, because `refresh` compares it with `_running`. While the object is
  // inactive, this calls nothing.
  ComponentLifecycle::refresh(*this);
}

RoutineHandle Component::startRoutine(Routine routine) { return RoutineScheduler::start(this, std::move(routine)); }

void Component::destroy() { Destruction::defer(Handle<Component>(this)); }

void Component::destroyImmediately() { Destruction::destroy(*this); }

}  // namespace brisk
