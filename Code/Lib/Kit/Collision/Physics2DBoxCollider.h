#pragma once

#include "Code/Lib/Kit/Collision/IPhysics2DBoxColliderData.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class DebugCanvas;

/// A box on the ground plane that moves with its object, and neither turns nor scales with it.
class Physics2DBoxCollider final : public Component {
 public:
  /// What an owner registers in a `Physics2DInstance`. It is alive while the component exists.
  class Init final : public IPhysics2DBoxColliderData {
   public:
    Init(Handle<Physics2DBoxCollider> collider, CallbackParent callbackParent);

    Vector2 center() const override { return _collider->center(); }
    Vector2 size() const override { return _collider->_size; }
    Vector2 offset() const override { return _collider->_offset; }
    bool isAlive() const override { return _collider.exists(); }

   private:
    static inline int totalInits = 0;

    Handle<Physics2DBoxCollider> _collider;
  };

  Vector2 center() const;
  Vector2 size() const { return _size; }
  Init init(CallbackParent callbackParent) { return {this, std::move(callbackParent)}; }
  void drawDebugShapes(DebugCanvas& canvas) const;

 private:
  void check(ContentCheck& check) const;

  Vector2 _size{1, 1};
  Vector2 _offset;
  AUTHORED_FIELDS(_size, _offset);
};

}  // namespace brisk
