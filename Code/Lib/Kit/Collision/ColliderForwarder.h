#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Physics/CollisionListener.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Passes what the engine's colliders on this object meet to every listener on another object.
class ColliderForwarder final : public Component, public CollisionListener {
 public:
  void onOverlapEnter(Handle<Collider> other) override;
  void onOverlapStay(Handle<Collider> other) override;
  void onContactEnter(const Contact& contact) override;

  /// Adds a kinematic trigger box around the visible meshes. It takes their world bounds as they are, so the object
  /// should stand unmoved at the origin.
  void addBoxCollider();

 private:
  void forward(const auto& message) const;
  void check(ContentCheck& check) const;

  Handle<Component> _forwardTo;
  AUTHORED_FIELDS(_forwardTo);
};

}  // namespace brisk
