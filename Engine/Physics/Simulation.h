#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Physics/CollisionListener.h"
#include "Engine/Physics/Physics.h"

class btDiscreteDynamicsWorld;

namespace brisk {

class ColliderProxy;

/// Bullet's world, in the engine's terms.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  btDiscreteDynamicsWorld& world();

  void advance(float seconds);
  /// Visits the pairs whose boxes overlap and of which at least one has a body, in no particular order.
  void forEachNearPair(const std::function<void(ColliderProxy&, ColliderProxy&)>& visit);
  /// As `first` sees it.
  std::optional<Contact> touch(ColliderProxy& first, ColliderProxy& second);
  std::optional<RayHit> raycast(const Ray& ray, float maxDistance);

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace brisk
