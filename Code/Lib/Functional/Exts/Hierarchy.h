#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "Code/Lib/Functional/Option.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

/// The lazy result of `Exts::allChildren`.
class Descendants {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Handle<SceneObject>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    explicit Iterator(Handle<SceneObject> at = {}) : _current(at) {}

    reference operator*() const { return _current; }
    bool operator==(const Iterator& other) const { return _current == other._current; }
    Iterator& operator++();

   private:
    struct Level {
      Handle<SceneObject> parent;
      int nextChild = 0;
    };

    std::vector<Level> _levels;
    Handle<SceneObject> _current;
  };

  explicit Descendants(Handle<SceneObject> root) : _root(root) {}

  Iterator begin() const { return ++Iterator(_root); }
  Iterator end() const { return Iterator(); }

 private:
  Handle<SceneObject> _root;
};

namespace Exts {

/// Every descendant, depth first, each before its own children. The hierarchy is read as the walk reaches it.
inline Descendants allChildren(Handle<SceneObject> object) { return Descendants(object); }

/// Destroys a scene object or a component: at the end of the frame in play, and at once in a tool, which has no frames.
/// One that is already gone is left alone.
template <class T>
void destoySafe(Handle<T> object) {
  if (!object) return;
  if (Runtime::isPlaying()) {
    object->destroy();
  } else {
    object->destroyImmediately();
  }
}

/// In play the children are still counted until the frame ends.
void clearChildren(Handle<SceneObject> object);

void changeLayerRecursively(Handle<SceneObject> object, int layer);

/// The object's component of type `A`, which is added if there is none.
template <class A>
Handle<A> ensureComponent(Handle<SceneObject> object) {
  const Handle<A> existing = object->component<A>();
  return existing ? existing : object->addComponent<A>();
}

template <class A>
Handle<A> ensureComponent(Handle<Component> sibling) {
  return ensureComponent<A>(sibling->sceneObject());
}

/// Looks at the object itself, then upward.
template <class A>
Option<Handle<A>> getComponentInParents(Handle<SceneObject> object) {
  return object ? Some::opt(object->componentInParents<A>()) : None;
}

/// The same search: a destroyed component has left its object, so there is no dead one to tell apart.
template <class A>
Option<Handle<A>> tryGetComponentInThisOrParents(Handle<SceneObject> object) {
  return getComponentInParents<A>(object);
}

/// The names from the root down, such as "Level/Road/Obstacle".
inline std::string debugPath(Handle<SceneObject> object) { return object->path(); }

}  // namespace Exts

}  // namespace brisk
