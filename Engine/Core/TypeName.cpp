/*
 * Demangles symbols and shortens them for reading. Type names are worked out once and kept in a
 * table under a lock, and the views handed out point into it.
 */
#include "Engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace brisk {
namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string readableSymbol(const char* symbol) {
  char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr);
  std::string name = demangled != nullptr ? demangled : symbol;
  std::free(demangled);
  replaceAll(name, "brisk::", "");
  replaceAll(name, "(anonymous namespace)::", "");
  replaceAll(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
  // Must come after the string replacement, whose pattern itself contains " >".
  replaceAll(name, " >", ">");
  return name;
}

std::string_view typeName(const std::type_info& type) {
  static std::mutex mutex;
  // Never destroyed: destructors of other statics may still hold a name.
  static auto* const names = new std::unordered_map<std::type_index, std::string>;
  const std::scoped_lock lock(mutex);
  // Entries of an `unordered_map` stay where they are when it grows, so views given out earlier
  // remain valid.
  std::string& name = (*names)[type];
  if (name.empty()) name = readableSymbol(type.name());
  return name;
}

std::string_view shortTypeName(const std::type_info& type) {
  std::string_view name = typeName(type);
  int depth = 0;
  // Scans backwards so that colons inside template arguments are skipped: "a::Box<b::Item>" is cut
  // to "a::Box" at the '<', then "Box" is returned.
  for (size_t at = name.size(); at-- > 0;) {
    if (name[at] == '>') ++depth;
    if (name[at] == '<' && --depth == 0)
      name = name.substr(0, at);
    else if (name[at] == ':' && depth == 0)
      return name.substr(at + 1);
  }
  return name;
}

}  // namespace brisk
