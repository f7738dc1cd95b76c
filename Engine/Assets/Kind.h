#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "Engine/Scene/Component.h"

namespace brisk {

class ContentValue;
struct ValueType;

/// A class that content can ask for by name, as a member of a family: `Component`, `Asset` or any polymorphic base.
struct Kind : RegisteredKind {
  std::string name;
  const std::type_info* family = nullptr;
  const std::type_info* type = nullptr;
  const ValueType* value = nullptr;
  /// A new instance, as a pointer to the family's base. The caller owns it.
  std::function<void*()> create;
  FrameCallbacks callbacks;

  template <class Family>
  Family* createAs() const {
    return static_cast<Family*>(create());
  }

  static const Kind& add(Kind kind);
  /// Fails at `name`, listing what there is, when the family has no such kind.
  static const Kind& named(const std::type_info& family, std::string_view name, const ContentValue& at);
  /// Null when the class is not registered in that family.
  static const Kind* of(const std::type_info& family, const std::type_info& type);
  /// The kind that content made `component` from; null for one that was added by code.
  static const Kind* of(const Component& component);
};

}  // namespace brisk
