#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace brisk {

/// A copy of a tree that is still a template, with what each component of its root became.
struct DetachedCopy {
  SceneObject* root = nullptr;
  std::vector<ObjectId> rootComponents;
};

/// Where two copies of a tree part: the object, from the copy's root down, and what differs there.
struct TreeDifference {
  std::string path;
  std::string what;
};

/// The copying of a tree of objects, which `instantiate` and the preparation of a reload share. A copy has the
/// original's names, local poses, activity and authored fields, children and components in the same order; references
/// into the original lead into the copy, and the others stay. No callback runs: the copy is a template until it enters
/// the scene or is discarded.
class TreeCopy {
 public:
  static DetachedCopy of(const SceneObject& source);

  /// Where `copy` differs from `other`, each a copy of the same tree, reading each reference into `copy` as one to the
  /// same place in `other`; nothing when they are alike.
  static std::optional<TreeDifference> differenceBetween(const SceneObject& copy, SceneObject& other);
};

}  // namespace brisk
