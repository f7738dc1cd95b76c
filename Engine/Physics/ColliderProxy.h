#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Physics/Collider.h"

class btCollisionObject;

namespace brisk {

class RigidBody;
class Simulation;

/// An enabled collider's stand-in in the simulation.
class ColliderProxy {
 public:
  ColliderProxy(Collider& collider, std::uint64_t serial);
  ~ColliderProxy();

  Collider& collider() const { return _collider; }
  /// Rises in the order in which colliders are enabled.
  std::uint64_t serial() const { return _serial; }
  /// Rises with every change of place or shape.
  std::uint64_t moves() const { return _moves; }
  Handle<RigidBody> body() const { return _body; }
  bool falls() const { return _falls; }
  /// Null until `followScene`, and for a mesh without triangles.
  btCollisionObject* object() const;

  /// Takes over whatever has changed in the scene since the last call.
  void followScene(Simulation& simulation);
  /// Gives a falling body's new pose and speed back to the scene.
  void moveSceneObject();

 private:
  class Solid;

  void rebuild(Simulation& simulation);

  Collider& _collider;
  std::uint64_t _serial;
  std::uint64_t _moves = 0;
  std::unique_ptr<Solid> _solid;
  Handle<RigidBody> _body;
  Vector3 _scale;
  int _revision = -1;
  std::uint32_t _poseVersion = 0;
  bool _falls = false;
};

/// The nearest enabled body on or above the collider's object.
Handle<RigidBody> bodyOf(const Collider& collider);

}  // namespace brisk
