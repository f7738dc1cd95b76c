#pragma once

#include <vector>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Physics2DBoxCollider;
class Physics2DInstance;
class Trail;

/// A pooled projectile whose visual keeps its +x along the flight.
class SimpleProjectile : public Component {
 public:
  Handle<Physics2DBoxCollider> collider() const { return _collider; }

  /// Call it at each launch, once the projectile is in place: it forgets the previous flight.
  void start(const Physics2DInstance& physics);
  /// Turns the visual. It does so by itself once it has moved.
  void face(Vector3 direction) const;

  void onCreated() override;
  void onFrame() override;

 private:
  Handle<SceneObject> _toRotate;
  Handle<Physics2DBoxCollider> _collider;
  AUTHORED_FIELDS(_toRotate, _collider);

  /// Lags behind the projectile, which smooths the heading.
  Vector3 _lastPosition;
  std::vector<Handle<Trail>> _trailRenderers;
};

}  // namespace brisk
