/*
 * Walks a hierarchy with an explicit stack of levels, and clears or relayers what lies below an
 * object.
 */
#include "Code/Lib/Functional/Exts/Hierarchy.h"

#include "Engine/Core/ObjectPool.h"

namespace brisk {

Descendants::Iterator& Descendants::Iterator::operator++() {
  // Pushing the current object first makes its children come before its remaining siblings.
  _levels.push_back({_current});
  for (; !_levels.empty(); _levels.pop_back()) {
    Level& level = _levels.back();
    if (level.parent && level.nextChild < level.parent->childCount()) {
      _current = level.parent->child(level.nextChild++);
      return *this;
    }
  }
  // A null current object is what end() compares equal to.
  _current = nullptr;
  return *this;
}

void Exts::clearChildren(Handle<SceneObject> object) {
  const auto live = object->children();
  // Outside play each child is destroyed at once, so the loop runs over a copy.
  ScratchList<Handle<SceneObject>> children;
  children->assign(live.begin(), live.end());
  for (const Handle<SceneObject> child : children) destoySafe(child);
}

void Exts::changeLayerRecursively(Handle<SceneObject> object, int layer) {
  object->setLayer(layer);
  for (const Handle<SceneObject> descendant : allChildren(object)) descendant->setLayer(layer);
}

}  // namespace brisk
