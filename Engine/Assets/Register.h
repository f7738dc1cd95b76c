#pragma once

// Include this in the one .cpp file that makes a type known to content. The types of all its fields must be complete
// there, the targets of its handles included.

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AuthoredValue.h"
#include "Engine/Assets/Kind.h"

namespace brisk {

/// Registers `T(arguments...)` as the kind `name` of `Family`. One class may serve many kinds, as rows of a table.
template <class Family, class T, class... Arguments>
const Kind& registerKind(std::string_view name, Arguments... arguments) {
  Kind kind{
      {},         std::string(name), &typeid(Family),
      &typeid(T), &valueTypeOf<T>(), [arguments...]() -> void* { return static_cast<Family*>(new T(arguments...)); }};
  if constexpr (std::same_as<Family, Component>) kind.callbacks = frameCallbacksOf<T>();
  return Kind::add(std::move(kind));
}

template <class T>
AssetImporter AssetImporter::of(std::string_view extension) {
  return add({extension, [](const std::string& path) -> Asset* { return new T(path); }, &valueTypeOf<T>()});
}

}  // namespace brisk

#define BRISK_JOIN_TOKENS(a, b) a##b
#define BRISK_UNIQUE_NAME(prefix, line) BRISK_JOIN_TOKENS(prefix, line)

/// At namespace scope: `REGISTER_KIND(Component, Lamp);` lets content say `Lamp`, the last part of the class's name.
/// A component that is not registered exists at run time only, and a copy of its object goes without it.
#define REGISTER_KIND(Family, ...)                                                           \
  [[maybe_unused]] static const ::brisk::Kind& BRISK_UNIQUE_NAME(registeredKind, __LINE__) = \
      ::brisk::registerKind<Family, __VA_ARGS__>(::brisk::shortTypeName<__VA_ARGS__>())
