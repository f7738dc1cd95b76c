#pragma once

#include <memory>

#include "Engine/Scene/Handle.h"

namespace brisk {

/// Inherit it publicly in a plain object that queries should be able to find behind a collider.
class ColliderOwner {
 public:
  ColliderOwner() = default;
  ColliderOwner(const ColliderOwner&) = delete;
  ColliderOwner& operator=(const ColliderOwner&) = delete;
  virtual ~ColliderOwner() { *_self = nullptr; }

 private:
  friend class CallbackParent;

  std::shared_ptr<ColliderOwner*> _self = std::make_shared<ColliderOwner*>(this);
};

/// The owner of a collider: a plain object or one of the engine's. It is not kept alive, and may die before the
/// collider.
class CallbackParent {
 public:
  CallbackParent() = default;
  CallbackParent(ColliderOwner& owner) : _plain(owner._self) {}
  template <class T>
  CallbackParent(Handle<T> owner) : _engineObject(owner) {}

  /// Null when the owner is of another kind, or gone.
  template <class Owner>
  Owner* as() const {
    return _plain ? dynamic_cast<Owner*>(*_plain) : dynamic_cast<Owner*>(_engineObject.get());
  }

 private:
  std::shared_ptr<ColliderOwner*> _plain;
  Handle<EngineObject> _engineObject;
};

}  // namespace brisk
