#pragma once

#include <vector>

#include "Code/TopDown/SceneObjectPool.h"
#include "Engine/Core/Vector3.h"

namespace brisk::topdown {

/// The experience that dead enemies have left on the floor.
class XpOrbs {
 public:
  XpOrbs(Handle<SceneObject> orbTemplate, Handle<SceneObject> parent) : _pool(poolOf(orbTemplate, parent)) {}

  void drop(float value, Vector3 position);
  /// One frame of flight toward the player. Answers the worth of the orbs that have arrived.
  float flyTo(Vector3 player);
  int count() const { return static_cast<int>(_orbs.size()); }

 private:
  struct Orb {
    Handle<SceneObject> object;
    float value;
  };

  SceneObjectPool _pool;
  std::vector<Orb> _orbs;
};

}  // namespace brisk::topdown
