#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Asset;
class Component;
class ContentCheck;
class ContentValue;

/// What a reference has to lead to.
struct ReferenceTarget {
  const std::type_info& type;
  std::string_view typeName;
  bool isAsset;
  bool (*accepts)(EngineObject* object);

  /// `found` itself if it will do, else the one component of that scene object that will. Null with a reason otherwise.
  EngineObject* pick(EngineObject& found, std::string_view selector, std::string& whyNot) const;
};

template <class T>
ReferenceTarget referenceTargetOf() {
  return {typeid(T), shortTypeName<T>(), std::is_base_of_v<Asset, T>,
          [](EngineObject* object) { return dynamic_cast<T*>(object) != nullptr; }};
}

/// Follows the references that content writes.
class References {
 public:
  /// The empty id for `none`. Throws a located `ContentError` for one that dangles or leads to the wrong thing.
  static ObjectId resolve(const ContentValue& content, const ReferenceTarget& target);
  /// The same for a reference that is only a part of `content`'s text.
  static EngineObject& follow(std::string_view reference, const ContentValue& content, const ReferenceTarget& target);
  /// The component that `reference` selects, or all those of the scene object that it names.
  static std::vector<Component*> componentsAt(std::string_view reference, const ContentValue& content);
  /// Fails the check for a missing reference, unless its field is marked `mayBeUnset`.
  static void checkSet(bool isSet, ContentCheck& check);
};

}  // namespace brisk
