#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Bounds.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Mesh;

/// A shape that follows its scene object, for rays to hit and for other colliders to meet; see `CollisionListener`.
class Collider : public Component {
 public:
  /// A trigger reports overlaps and stops nothing.
  bool isTrigger() const { return _isTrigger; }
  void setTrigger(bool isTrigger);

  /// The box around the shape, in the object's own space and in the world.
  virtual Bounds localBounds() const = 0;
  Bounds bounds() const;
  /// Null when the shape is the box of `localBounds`.
  virtual const Mesh* shapeMesh() const { return nullptr; }

  /// Changes when the collider has to be entered into the physics world afresh.
  int revision() const { return _revision; }
  void markChanged() { ++_revision; }

  void onEnabled() override;
  void onDisabled() override;

 private:
  bool _isTrigger = false;
  int _revision = 0;
  AUTHORED_FIELDS(_isTrigger);
};

}  // namespace brisk
