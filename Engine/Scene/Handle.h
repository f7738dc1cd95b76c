#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/EngineLog.h"
#include "Engine/Scene/EngineObject.h"

namespace brisk {

namespace detail {
[[noreturn]] void throwDeadHandle(const std::type_info& pointerType, ObjectId id);
}

/// How everything holds a scene object, a component, a template or an asset. It owns nothing, can be asked whether
/// its object exists, and throws when a missing one is used. `T` may be incomplete until the handle is used.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _id(object ? object->EngineObject::id() : ObjectId{}) {}

  template <class Derived>
  requires(!std::same_as<Derived, T> && std::is_convertible_v<Derived*, T*>) Handle(Handle<Derived> other)
      : _id(other.id()) {}

  /// For the engine's own use: the caller vouches that `id` names a `T`.
  static Handle fromId(ObjectId id) {
    Handle handle;
    handle._id = id;
    return handle;
  }

  bool exists() const { return EngineObject::find(_id) != nullptr; }
  explicit operator bool() const { return exists(); }

  /// Null when the object is missing. Do not keep the pointer beyond the frame.
  T* get() const { return static_cast<T*>(EngineObject::find(_id)); }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    EngineObject* object = EngineObject::find(_id);
    if (!object) detail::throwDeadHandle(typeid(T*), _id);
    return static_cast<T*>(object);
  }

  /// The same object as an `Other`; empty when it is none.
  template <class Other>
  Handle<Other> as() const {
    return dynamic_cast<Other*>(EngineObject::find(_id));
  }

  ObjectId id() const { return _id; }
  operator LogContext() const { return {_id.index, _id.generation}; }

  /// Identity, which outlasts the object: a dead handle equals its copies and not the empty one.
  bool operator==(const Handle&) const = default;

 private:
  ObjectId _id;
};

}  // namespace brisk

template <class T>
struct std::hash<brisk::Handle<T>> {
  std::size_t operator()(brisk::Handle<T> handle) const noexcept {
    return (std::size_t{handle.id().generation} << 20U) ^ handle.id().index;
  }
};
