/*
 * Ends objects in strokes and frees them later. A stroke marks a whole tree as ending and runs its
 * callbacks while the tree is still linked; when the outermost stroke finishes, the ended objects
 * are unlinked, their handles retired and their memory handed to `graveyard`. `strokesInProgress`
 * counts the nesting, since callbacks may destroy more. `finishFrame` empties the graveyard, while
 * `finishUnload` moves it to `leftByUnloads`.
 */
#include "Engine/Scene/Destruction.h"

#include <algorithm>
#include <deque>
#include <iterator>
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
// The top objects of ended trees, waiting for the outermost stroke to remove them.
std::vector<Handle<SceneObject>> ended;
int strokesInProgress = 0;
std::vector<std::unique_ptr<EngineObject>> graveyard;
/// In order of burial, like the graveyard.
std::deque<std::unique_ptr<EngineObject>> leftByUnloads;
/// Spreads a scene of a few thousand objects and components over a few frames.
constexpr int objectsFreedPerFrame = 500;

void refuseTemplate(const SceneObject& object) {
  if (object.isTemplate()) throw std::logic_error("A template cannot be destroyed: " + object.path());
}

template <class T>
void destroyAll(std::vector<Handle<T>>& deferred) {
  // The list is swapped out first, because a callback may defer more while it is walked. Those
  // land in the emptied list, and the callers' loops come back for them. Something deferred twice
  // is dead by its second turn.
  for (const Handle<T> handle : std::exchange(deferred, {})) {
    if (handle) Destruction::destroy(*handle);
  }
}

void freeLeftovers(size_t most) {
  for (size_t freed = 0; freed < most && !leftByUnloads.empty(); ++freed) leftByUnloads.pop_front();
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
  // Also true for a child of an object that is already ending, since the mark covers the whole
  // tree.
  if (object._ending) return;
  ++strokesInProgress;
  endCallbacks(object);
  ended.emplace_back(&object);
  finishStroke();
}

void Destruction::destroy(Component& component) {
  refuseTemplate(component.owner());
  if (component._ending) return;
  ++strokesInProgress;
  // With this set, `refresh` can no longer create the component and sees it as not running, so
  // `onDisabled` comes now if it was running.
  component._ending = true;
  ComponentLifecycle::refresh(component);
  guarded(Handle<Component>(&component), [&] { component.onDestroyed(); });
  std::erase(component._owner->_components, &component);
  bury(component);
  finishStroke();
}

void Destruction::destroyRoots(bool (*doomed)(const SceneObject&)) {
  const auto doomedRoots = [doomed] {
    std::vector<Handle<SceneObject>> roots;
    for (SceneObject* root : Scene::roots()) {
      // Roots that are already ending are taken in too, so that components they were given since
      // are told as well.
      if (root->_ending || doomed(*root)) roots.emplace_back(root);
    }
    return roots;
  };
  ++strokesInProgress;
  for (bool anyEnded = true; anyEnded;) {
    anyEnded = false;
    // The roots are listed afresh in each round, as a callback may have made new ones. The loop
    // ends after a round that found no component left to tell.
    for (const Handle<SceneObject> root : doomedRoots()) {
      if (root && endCallbacks(*root)) anyEnded = true;
    }
  }
  // A root destroyed on its own by a callback may now be listed twice. Removing it kills its
  // handle, so the second entry does nothing.
  for (const Handle<SceneObject> root : doomedRoots()) ended.push_back(root);
  finishStroke();
}

// A callback may destroy more. Nothing is removed before the outermost stroke is through, or it would miss callbacks.
void Destruction::finishStroke() {
  // Runs while the count is still 1, so that a `destroy` from one of these callbacks nests and
  // only adds to `ended`, instead of removing objects in the middle of the walk.
  if (strokesInProgress == 1) endLatecomers();
  if (--strokesInProgress > 0) return;
  for (const Handle<SceneObject> object : std::exchange(ended, {})) {
    if (object) remove(*object);
  }
}

/// An object that a callback ended is still there for the rest of the stroke, and may have been given more since.
void Destruction::endLatecomers() {
  for (bool anyEnded = true; anyEnded;) {
    anyEnded = false;
    // Walks a copy, because callbacks may append to `ended`; the next round reaches what they
    // added.
    for (const Handle<SceneObject> object : std::vector(ended)) {
      if (object && endCallbacks(*object)) anyEnded = true;
    }
  }
}

/// False when no component was left to tell. A callback may add more, so callers repeat until then.
bool Destruction::endCallbacks(SceneObject& object) {
  std::vector<Handle<Component>> components;
  markEnding(object, components);
  // Gives every running component its `onDisabled` before the first `onDestroyed` of the tree.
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
    // Picks up each component once, however often the tree is walked. If two were told and a
    // callback adds a third, the next round collects only the third.
    if (!std::exchange(component->_ending, true)) components.emplace_back(component);
  }
  for (SceneObject* child : object._children) markEnding(*child, components);
}

void Destruction::remove(SceneObject& object) {
  // Read now, because `bury` clears it.
  SceneObject* parent = object._parent;
  object.unlink();
  bury(object);
  if (parent) parent->notify(&Component::onChildrenChanged);
}

// Goes from the inside out: with one child and one component, the order is the child's own parts,
// the child, the component, then the object.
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
  // Repeats because callbacks may defer or destroy more, and destructors may fill the graveyard
  // again.
  do {
    destroyAll(deferredComponents);
    destroyAll(deferredObjects);
    RoutineScheduler::sweep();
    // In order of burial: a component goes before its object.
    for (auto& dead : std::exchange(graveyard, {})) dead.reset();
  } while (!deferredComponents.empty() || !deferredObjects.empty() || !graveyard.empty());
  // Outside the loop, so the share is taken once a frame: 1,200 leftovers go in three frames, as
  // 500, 500 and 200.
  freeLeftovers(objectsFreedPerFrame);
}

void Destruction::finishUnload() {
  // Reloads in quick succession must not pile up scenes.
  freeLeftovers(leftByUnloads.size());
  do {
    destroyAll(deferredComponents);
    destroyAll(deferredObjects);
    RoutineScheduler::sweep();
    std::move(graveyard.begin(), graveyard.end(), std::back_inserter(leftByUnloads));
    // The moved-from entries are null but still there, so they have to be dropped.
    graveyard.clear();
  } while (!deferredComponents.empty() || !deferredObjects.empty());
}

void Destruction::freeAll() {
  finishFrame();
  freeLeftovers(leftByUnloads.size());
}

}  // namespace brisk
