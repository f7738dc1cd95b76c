#pragma once

#include <cstddef>
#include <type_traits>

#include "Engine/Assets/AuthoredValue.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// The base of a record that a `FieldRef` may name by one of its base classes.
class ReferableField {
 public:
  virtual ~ReferableField() = default;
};

namespace detail {
struct FoundField {
  Handle<Component> component;
  void* address;
};

/// `view` gives the field's value as the wanted type, or null.
FoundField findField(const ContentValue& content, void* (*view)(void* value, const ValueType& type));
}  // namespace detail

/// A reference to an authored field of another component, written "Object._field" or "Object:Kind._field".
template <class T>
class FieldRef {
 public:
  explicit operator bool() const { return _component.exists(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const { return reinterpret_cast<T*>(reinterpret_cast<char*>(&*_component) + _offset); }
  /// Null when the component is missing.
  T* get() const { return _component ? operator->() : nullptr; }
  Handle<Component> component() const { return _component; }

 private:
  friend struct AuthoredValue<FieldRef>;

  Handle<Component> _component;
  std::ptrdiff_t _offset = 0;
};

template <class T>
struct AuthoredValue<FieldRef<T>> {
  static void load(FieldRef<T>& reference, const ContentValue& content) {
    reference = {};
    if (content.isNone()) return;
    const detail::FoundField found = detail::findField(content, [](void* value, const ValueType& type) -> void* {
      if constexpr (std::is_base_of_v<ReferableField, T>) {
        return type.asReferable ? dynamic_cast<T*>(type.asReferable(value)) : nullptr;
      } else {
        return &type == &valueTypeOf<T>() ? value : nullptr;
      }
    });
    reference._component = found.component;
    reference._offset = static_cast<char*>(found.address) - reinterpret_cast<char*>(found.component.get());
  }

  static void copy(const FieldRef<T>& from, FieldRef<T>& to, const Remap& remap) {
    to._component = remap(from._component);
    to._offset = from._offset;
  }
  static bool equals(const FieldRef<T>& mine, const FieldRef<T>& theirs, const Remap& pairs) {
    return pairs(mine._component) == theirs._component && mine._offset == theirs._offset;
  }

  static void check(FieldRef<T>& reference, ContentCheck& check) { References::checkSet(bool(reference), check); }
};

}  // namespace brisk
