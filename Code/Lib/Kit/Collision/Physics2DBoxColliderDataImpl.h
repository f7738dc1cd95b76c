/*
 * Describes a collider by a fixed size and a function that supplies its centre.
 */
#pragma once

#include <functional>
#include <utility>

#include "Code/Lib/Kit/Collision/IPhysics2DBoxColliderData.h"

namespace brisk {

/// A collider without a scene component. It stays in its world until it is unregistered.
class Physics2DBoxColliderDataImpl final : public IPhysics2DBoxColliderData {
 public:
  Physics2DBoxColliderDataImpl(Vector2 size, Vector2 offset, CallbackParent callbackParent,
                               std::function<Vector2()> getCenter)
      : IPhysics2DBoxColliderData(totalInits++, std::move(callbackParent)),
        _size(size),
        _offset(offset),
        _getCenter(std::move(getCenter)) {}

  // The centre is taken as the function gives it, without adding `_offset`. Whatever the function
  // refers to must live as long as the collider is registered, since queries and physics steps
  // call it again.
  Vector2 center() const override { return _getCenter(); }
  Vector2 size() const override { return _size; }
  Vector2 offset() const override { return _offset; }
  bool isAlive() const override { return true; }

 private:
  static inline int totalInits = 0;

  Vector2 _size;
  Vector2 _offset;
  std::function<Vector2()> _getCenter;
};

}  // namespace brisk
