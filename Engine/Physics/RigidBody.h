#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Makes the colliders on and under its object one thing that meets others. A kinematic body is moved by its object.
/// Any other falls and tumbles, in the shape of the box collider on its own object, and moves the object.
class RigidBody : public Component {
 public:
  bool isKinematic() const { return _isKinematic; }
  void setKinematic(bool isKinematic);
  bool useGravity() const { return _useGravity; }
  void setUseGravity(bool useGravity);
  float mass() const;
  /// From 0 (lands dead) to 1.
  float bounciness() const { return _bounciness; }

  Vector3 velocity() const { return _velocity; }
  void setVelocity(Vector3 velocity) { _velocity = velocity; }
  /// Radians a second about its own direction.
  Vector3 angularVelocity() const { return _angularVelocity; }
  void setAngularVelocity(Vector3 angularVelocity) { _angularVelocity = angularVelocity; }

  /// Throws the body away from `origin` as `force` does in one physics step, and sets it tumbling. The force falls
  /// evenly to nothing at `radius`.
  void addExplosionForce(float force, Vector3 origin, float radius);

  void onEnabled() override;
  void onDisabled() override;

 private:
  void markCollidersChanged();

  bool _isKinematic = false;
  bool _useGravity = true;
  float _mass = 1;
  float _bounciness = 0.3f;
  Vector3 _velocity;
  Vector3 _angularVelocity;
  AUTHORED_FIELDS(_isKinematic, _useGravity, _mass, _bounciness);
};

}  // namespace brisk
