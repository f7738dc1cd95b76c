#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace brisk {

/// The qualified name without "brisk::" and anonymous namespaces, such as "tank::TankGame::Init".
/// The text lives as long as the process.
std::string_view typeName(const std::type_info& type);
/// The last part of the name, without template arguments: "Init".
std::string_view shortTypeName(const std::type_info& type);

template <class T>
std::string_view typeName() {
  static const std::string_view name = typeName(typeid(T));
  return name;
}

template <class T>
std::string_view shortTypeName() {
  static const std::string_view name = shortTypeName(typeid(T));
  return name;
}

/// A linker symbol as it would be written in code, shortened like `typeName`.
std::string readableSymbol(const char* symbol);

}  // namespace brisk
