#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Physics/CollisionListener.h"
#include "Engine/Physics/Physics.h"

namespace brisk {

class ColliderProxy;
class Simulation;

/// The enabled colliders, and which of them touch. Their shapes are built only when a body or a ray first needs them.
class PhysicsWorld {
 public:
  static PhysicsWorld& instance();

  void add(Collider& collider);
  void remove(const Collider& collider);
  /// Without a body nothing can meet or fall, and steps are skipped.
  void countBody(int change) { _bodyCount += change; }

  /// Moves the falling bodies, then tells the listeners, in the order in which the colliders were enabled.
  void step();
  std::optional<RayHit> raycast(const Ray& ray, float maxDistance);

 private:
  /// Two colliders whose boxes overlap.
  struct Pair {
    Handle<Collider> first;
    Handle<Collider> second;
    /// How often the two had moved when they were tested; until that changes the answer holds.
    std::uint64_t moves = 0;
    /// As `first` sees it.
    std::optional<Contact> touch;
    bool began = false;
  };
  /// By the serial numbers of the two proxies.
  using Pairs = std::map<std::pair<std::uint64_t, std::uint64_t>, Pair>;

  PhysicsWorld();
  ~PhysicsWorld();

  void followScene();
  void findTouches();
  static void announce(const Pair& pair);

  std::unique_ptr<Simulation> _simulation;
  std::vector<std::unique_ptr<ColliderProxy>> _proxies;
  Pairs _pairs;
  std::uint64_t _lastSerial = 0;
  int _bodyCount = 0;
};

}  // namespace brisk
