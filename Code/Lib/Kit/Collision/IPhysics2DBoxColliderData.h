#pragma once

#include <typeinfo>
#include <utility>

#include "Code/Lib/Kit/Collision/CallbackParent.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

/// What the collision world needs of a collider. Copies of one are the same collider.
class IPhysics2DBoxColliderData {
 public:
  virtual ~IPhysics2DBoxColliderData() = default;

  /// The world reads these two afresh for every test, and only while the collider is alive.
  virtual Vector2 center() const = 0;
  virtual Vector2 size() const = 0;
  virtual Vector2 offset() const = 0;
  virtual bool isAlive() const = 0;

  /// Each kind counts its own, so do not mix kinds in one world.
  int id() const { return _id; }
  const CallbackParent& callbackParent() const { return _callbackParent; }

  bool operator==(const IPhysics2DBoxColliderData& other) const {
    return _id == other._id && typeid(*this) == typeid(other);
  }

 protected:
  IPhysics2DBoxColliderData(int id, CallbackParent callbackParent)
      : _id(id), _callbackParent(std::move(callbackParent)) {}

 private:
  int _id;
  CallbackParent _callbackParent;
};

}  // namespace brisk
