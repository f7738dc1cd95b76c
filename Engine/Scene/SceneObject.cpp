/*
 * Maintains the tree of scene objects and the active state that follows from it. Changes to the
 * tree go through one pair of link and unlink steps, which also serve the list of roots. A change
 * of activity is first written through the whole subtree and only then handed to the component
 * lifecycle, so callbacks meet a consistent tree. Since callbacks may change the scene, components
 * are passed on as handles or read again by index.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Scene/ComponentLifecycle.h"
#include "Engine/Scene/Destruction.h"
#include "Engine/Scene/ObjectAssembly.h"
#include "Engine/Scene/Scene.h"

namespace brisk {

Handle<SceneObject> SceneObject::create(std::string name, Handle<SceneObject> parent) {
  SceneObject& object = ObjectAssembly::createObject(std::move(name));
  const Handle<SceneObject> handle = &object;
  ObjectAssembly::enterScene(object, parent);
  return handle;
}

// An "Arm" under the root "Body" gives "Body/Arm".
std::string SceneObject::path() const { return _parent ? _parent->path() + "/" + _name : _name; }

void SceneObject::setActive(bool active) {
  if (_active == active) return;
  _active = active;
  refreshActive();
}

void SceneObject::refreshActive() {
  // An object's own flag is not enough: switched on under an inactive parent, it stays inactive in
  // the scene, and the next line returns without any callback.
  const bool activeInScene = _active && !_isTemplate && !_ending && (!_parent || _parent->_activeInScene);
  if (activeInScene == _activeInScene) return;

  std::vector<Handle<Component>> affected;
  spreadActive(activeInScene, affected);
  ComponentLifecycle::refresh(affected);
}

void SceneObject::spreadActive(bool activeInScene, std::vector<Handle<Component>>& affected) {
  _activeInScene = activeInScene;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (SceneObject* child : _children) {
    // A child that is switched off is already inactive in the scene with everything below it, so
    // its subtree needs no change either way.
    if (child->_active && !child->_ending) child->spreadActive(activeInScene, affected);
  }
}

void SceneObject::keepAcrossLoads() {
  // Comes first because the mark counts only on a root.
  setParent({});
  _survivesLoads = true;
}

void SceneObject::destroy() { Destruction::defer(Handle<SceneObject>(this)); }

void SceneObject::destroyImmediately() { Destruction::destroy(*this); }

void SceneObject::setParent(Handle<SceneObject> parent, KeepPose keep) {
  SceneObject* next = parent == Handle<SceneObject>{} ? nullptr : &*parent;
  if (next == _parent || _ending) return;
  if (_isTemplate || (next && next->_isTemplate)) throw std::logic_error("A template cannot be rearranged: " + path());
  // Without this test the subtree would become a cycle, and the recursive walks up and down the
  // tree would never end.
  if (next && next->isWithin(*this)) throw std::logic_error("An object cannot be put under itself: " + path());

  // A copy, because the cached pose is computed anew once the object has moved.
  const WorldPose before = world();
  SceneObject* previous = _parent;
  unlink();
  link(next);
  if (keep == KeepPose::World) {
    setPosition(before.position);
    // An equal rotation is not written again, which would discard the Euler angles as they were
    // written.
    if (rotation() != before.rotation) setRotation(before.rotation);
    const Vector3 outer = next ? next->worldScale() : Vector3::one();
    // A world scale of 2 under an outer scale of 4 becomes a local 0.5. Under an outer scale of 0
    // no local value can restore it, so the present one stays.
    const auto under = [](float scale, float outerScale, float kept) {
      return outerScale == 0 ? kept : scale / outerScale;
    };
    setLocalScale({under(before.scale.x, outer.x, _localScale.x), under(before.scale.y, outer.y, _localScale.y),
                   under(before.scale.z, outer.z, _localScale.z)});
  }

  notify(&Component::onParentChanged);
  if (previous) previous->notify(&Component::onChildrenChanged);
  if (next) next->notify(&Component::onChildrenChanged);
  refreshActive();
}

std::vector<SceneObject*>& SceneObject::siblings() const { return _parent ? _parent->_children : Scene::rootList(); }

void SceneObject::link(SceneObject* parent) {
  // Must precede the next line, since `siblings` picks its list by `_parent`. For the same reason
  // `unlink` clears the parent last.
  _parent = parent;
  siblings().push_back(this);
  markWorldStale();
}

void SceneObject::unlink() {
  std::erase(siblings(), this);
  _parent = nullptr;
}

void SceneObject::notify(void (Component::*callback)()) {
  for (std::size_t i = 0; !_ending && i < _components.size(); ++i) {
    Component* component = _components[i];
    guarded(Handle<Component>(component), [&] { (component->*callback)(); });
    // A component removed by its own callback has left its slot to the next one, so the index
    // steps back. At 0 it wraps around, and the loop's increment brings it to 0 again.
    if (!component->exists()) --i;
  }
}

Handle<SceneObject> SceneObject::findChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // The search goes on when this fails: with two children named "Arm", "Arm/Hand" is found even
    // if only the second has a "Hand".
    if (const auto found = child->findChild(path.substr(slash + 1))) return found;
  }
  return {};
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

int SceneObject::siblingIndex() const {
  const auto& all = siblings();
  const auto found = std::find(all.begin(), all.end(), this);
  return found == all.end() ? 0 : static_cast<int>(found - all.begin());
}

void SceneObject::setSiblingIndex(int index) {
  if (_isTemplate || _ending || index == siblingIndex()) return;
  auto& all = siblings();
  std::erase(all, this);
  // The object is already out of the list here, so the index counts the others: among three
  // siblings, 9 is clamped to 2, the last place.
  all.insert(all.begin() + std::clamp(index, 0, static_cast<int>(all.size())), this);
  if (_parent) _parent->notify(&Component::onChildrenChanged);
}

void SceneObject::adopt(Component& component, FrameCallbacks callbacks) {
  ObjectAssembly::attach(*this, component, callbacks, nullptr);
  // Runs before the lifecycle refresh, so the component has had `onAttached` before that refresh
  // looks at it.
  guarded(Handle<Component>(&component), [&] { component.onAttached(); });
  ComponentLifecycle::refresh(component);
}

std::vector<Handle<Component>> SceneObject::allComponents(Inactive inactive) const {
  std::vector<Handle<Component>> all;
  collectComponents(inactive, all);
  return all;
}

void SceneObject::collectComponents(Inactive inactive, std::vector<Handle<Component>>& into) const {
  into.insert(into.end(), _components.begin(), _components.end());
  for (const SceneObject* child : _children) {
    // A skipped child hides its whole subtree, active grandchildren included. The flag of the
    // object where the search starts is not looked at.
    if (child->_active || inactive == Inactive::Include) child->collectComponents(inactive, into);
  }
}

}  // namespace brisk
