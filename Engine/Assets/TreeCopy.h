#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace brisk {

/// A copy of a tree that is still a template, with what each component of its root became.
struct DetachedCopy {
  SceneObject* root = nullptr;
  std::vector<ObjectId> rootComponents;
};

/// The copying of a tree of objects, which `instantiate` and the preparation of a reload share. A copy has the
/// original's names, local poses, activity and authored fields, children and components in the same order; references
/// into the original lead into the copy, and the others stay. No callback runs: the copy is a template until it enters
/// the scene or is discarded.
class TreeCopy {
 public:
  static DetachedCopy of(const SceneObject& source);
};

}  // namespace brisk
