#include "Engine/Scene/Destruction.h"

#include <memory>
#include <stdexcept>

#include "Engine/Scene/ComponentLifecycle.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

std::vector<Handle<SceneObject>> deferredObjects;
std::vector<Handle<Component>> deferredComponents;
std::vector<std::unique_ptr<EngineObject>> graveyard;

void refuseTemplate(const SceneObject& object) {
  if (object.isTemplate()) throw std::logic_error("A template cannot be destroyed: " + object.path());
}

template <class T>
void destroyAll(std::vector<Handle<T>>& deferred) {
  for (const Handle<T> handle : std::exchange(deferred, {})) {
    if (handle) Destruction::destroy(*handle);
  }
}

}  // namespace

void Destruction::defer(Handle<SceneObject> object) {
  if (!object) return;
  refuseTemplate(*object);
  deferredObjects.push_back(object);
}

void Destruction::defer(Handle<Component> component) {
  if (!component) return;
  refuseTemplate(component->owner());
  deferredComponents.push_back(component);
}

void Destruction::destroy(SceneObject& object) {
  refuseTemplate(object);
  if (object._ending) return;
  while (object.exists() && endCallbacks(object)) {
  }
  remove(object);
}

void Destruction::destroy(Component& component) {
  refuseTemplate(component.owner());
  if (component._ending) return;
  component._ending = true;
  ComponentLifecycle::refresh(component);
  guarded(Handle<Component>(&component), [&] { component.onDestroyed(); });
  if (!component.exists()) return;
  std::erase(component._owner->_components, &component);
  bury(component);
}

void Destruction::destroyRoots(bool (*doomed)(const SceneObject&)) {
  const auto doomedRoots = [doomed] {
    std::vector<Handle<SceneObject>> roots;
    for (SceneObject* root : Scene::roots()) {
      if (root->_ending || doomed(*root)) roots.emplace_back(root);
    }
    return roots;
  };
  for (bool anyEnded = true; anyEnded;) {
    anyEnded = false;
    for (const Handle<SceneObject> root : doomedRoots()) {
      if (root && endCallbacks(*root)) anyEnded = true;
    }
  }
  for (const Handle<SceneObject> root : doomedRoots()) remove(*root);
}

/// False when no component was left to tell. A callback may add more, so callers repeat until then.
bool Destruction::endCallbacks(SceneObject& object) {
  std::vector<Handle<Component>> components;
  markEnding(object, components);
  ComponentLifecycle::refresh(components);
  for (const Handle<Component> component : components) {
    if (component) guarded(component, [&] { component->onDestroyed(); });
  }
  return !components.empty();
}

void Destruction::markEnding(SceneObject& object, std::vector<Handle<Component>>& components) {
  object._ending = true;
  object._activeInScene = false;
  for (Component* component : object._components) {
    if (!std::exchange(component->_ending, true)) components.emplace_back(component);
  }
  for (SceneObject* child : object._children) markEnding(*child, components);
}

void Destruction::remove(SceneObject& object) {
  if (!object.exists()) return;
  SceneObject* parent = object._parent;
  object.unlink();
  bury(object);
  if (parent) parent->notify(&Component::onChildrenChanged);
}

void Destruction::bury(SceneObject& object) {
  for (SceneObject* child : std::exchange(object._children, {})) bury(*child);
  for (Component* component : std::exchange(object._components, {})) bury(*component);
  object._parent = nullptr;
  object.retire();
  graveyard.emplace_back(&object);
}

void Destruction::bury(Component& component) {
  component._running = false;
  component.retire();
  graveyard.emplace_back(&component);
}

void Destruction::finishFrame() {
  do {
    destroyAll(deferredComponents);
    destroyAll(deferredObjects);
    RoutineScheduler::sweep();
    // In order of burial: a component goes before its object.
    for (auto& dead : std::exchange(graveyard, {})) dead.reset();
  } while (!deferredComponents.empty() || !deferredObjects.empty() || !graveyard.empty());
}

}  // namespace brisk
