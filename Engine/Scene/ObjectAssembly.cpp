/*
 * Builds trees of objects by hand and either brings them to life or throws them away.
 * `createObject`, `createChild` and `attach` only link parts together under the template flag.
 * `enterScene` then links the root to its parent, clears the flag, runs `onAttached` and last
 * refreshes the active state. `discard` deletes at once, with no `onDestroyed` and no wait for the
 * end of the frame.
 */
#include "Engine/Scene/ObjectAssembly.h"

#include <stdexcept>
#include <typeinfo>

#include "Engine/Scene/SceneObject.h"

namespace brisk {

// An unfinished tree counts as a template, which is what keeps it silent.
SceneObject& ObjectAssembly::createObject(std::string name) {
  auto* object = new SceneObject(std::move(name));
  object->_isTemplate = true;
  return *object;
}

SceneObject& ObjectAssembly::createChild(SceneObject& parent, std::string name) {
  SceneObject& child = createObject(std::move(name));
  child.link(&parent);
  return child;
}

void ObjectAssembly::attach(SceneObject& object, Component& component, FrameCallbacks callbacks,
                            const RegisteredKind* kind, std::string_view label) {
  component._owner = &object;
  component._callbacks = callbacks;
  component._kind = kind;
  component._label = label;
  object._components.push_back(&component);
}

// Leaves the name, the links to other objects, the components and `_activeInScene` as they are in
// `to`.
void ObjectAssembly::copyState(const SceneObject& from, SceneObject& to) {
  to._localPosition = from._localPosition;
  to._localRotation = from._localRotation;
  to._localEulerAngles = from._localEulerAngles;
  to._eulerAnglesWritten = from._eulerAnglesWritten;
  to._localScale = from._localScale;
  to._layer = from._layer;
  to._active = from._active;
}

bool ObjectAssembly::isUncreatedLike(const SceneObject& live, const SceneObject& copy) {
  // Equal sizes are also what lets the loops below index `copy` by the counts of `live`.
  if (live._ending || live._children.size() != copy._children.size() ||
      live._components.size() != copy._components.size()) {
    return false;
  }
  for (std::size_t i = 0; i < live._components.size(); ++i) {
    const Component& mine = *live._components[i];
    const Component& theirs = *copy._components[i];
    // The class is compared as well, because components added by code all have a null kind and
    // would otherwise look alike.
    if (mine._created || mine._ending || mine._enabled != theirs._enabled || mine._kind != theirs._kind ||
        typeid(mine) != typeid(theirs)) {
      return false;
    }
  }
  for (std::size_t i = 0; i < live._children.size(); ++i) {
    // Only children are compared by this flag; the two roots at the top may differ in theirs.
    if (live._children[i]->_active != copy._children[i]->_active) return false;
    if (!isUncreatedLike(*live._children[i], *copy._children[i])) return false;
  }
  return true;
}

void ObjectAssembly::enterScene(SceneObject& root, Handle<SceneObject> parent) {
  SceneObject* outer = parent.get();
  // An empty handle asks for a root, while a dead one is an error. They can be told apart because
  // a dead handle keeps its id.
  if (parent != Handle<SceneObject>{} && (!outer || outer->_isTemplate)) {
    // Copied, because `discard` frees the object that holds it.
    const std::string name = root.name();
    discard(root);
    throw std::logic_error("The parent for the new object " + name + " is destroyed or a template.");
  }
  root.link(outer);
  clearTemplateFlag(root);
  // Comes after the flag is cleared on the whole tree and before `refreshActive`, so every
  // `onAttached` has had its turn before the tree is activated.
  announceAttached(root);
  if (outer) outer->notify(&Component::onChildrenChanged);
  root.refreshActive();
}

void ObjectAssembly::announceAttached(SceneObject& root) {
  for (const Handle<Component> component : root.allComponents(Inactive::Include)) {
    // An earlier `onAttached` may have destroyed this one.
    if (component) guarded(component, [&] { component->onAttached(); });
  }
}

void ObjectAssembly::clearTemplateFlag(SceneObject& object) {
  object._isTemplate = false;
  for (SceneObject* child : object._children) clearTemplateFlag(*child);
}

// Each inner call takes itself out of the list that its loop tests, which is what ends the loops.
// The object goes last, since its components still reach it through `_owner`.
void ObjectAssembly::discard(SceneObject& object) {
  while (!object._children.empty()) discard(*object._children.back());
  while (!object._components.empty()) discard(*object._components.back());
  if (object._parent) object.unlink();
  delete &object;
}

void ObjectAssembly::discard(Component& component) {
  std::erase(component._owner->_components, &component);
  delete &component;
}

}  // namespace brisk
