#pragma once

#include <memory>

#include "Code/Merge/MergeMainUnit.h"

namespace brisk::merge {

/// A shot that homes in on its target, and vanishes when that falls first.
struct Projectile {
  /// One step. Answers whether it is still in the air.
  bool fly() const;

  Handle<SceneObject> object;
  std::weak_ptr<MergeMainUnit::Init> target;
  float damage;
  /// Fixed when it is fired.
  float distancePerStep;
};

}  // namespace brisk::merge
