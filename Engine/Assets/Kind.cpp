/*
 * Keeps the registered kinds, grouped into families by base type, and finds them by name for
 * content or by C++ type for live objects.
 */
#include "Engine/Assets/Kind.h"

#include <map>
#include <stdexcept>
#include <typeindex>

#include "Engine/Assets/ContentValue.h"
#include "Engine/Scene/ObjectAssembly.h"

namespace brisk {
namespace {

// `byName` owns the kinds and `byType` points into it. Map elements do not move when others are
// added, so these pointers and the references handed out stay valid.
struct Family {
  std::map<std::string, Kind, std::less<>> byName;
  std::map<std::type_index, const Kind*> byType;
};

Family& familyOf(const std::type_info& base) {
  static std::map<std::type_index, Family> families;
  return families[base];
}

}  // namespace

const Kind& Kind::add(Kind kind) {
  Family& family = familyOf(*kind.family);
  // Copied first, because `kind` is moved from in the next statement and the error still needs the
  // name.
  const std::string name = kind.name;
  const auto [added, isNew] = family.byName.emplace(name, std::move(kind));
  if (!isNew) throw std::logic_error("Two kinds of one family are called " + name);
  // If the type is already registered under another name, the earlier kind stays the one found by
  // type.
  family.byType.emplace(*added->second.type, &added->second);
  return added->second;
}

const Kind& Kind::named(const std::type_info& family, std::string_view name, const ContentValue& at) {
  const auto& kinds = familyOf(family).byName;
  if (const auto found = kinds.find(name); found != kinds.end()) return found->second;

  std::string known;
  // Gives "; the kinds are A, B" in alphabetical order, or nothing for an empty family.
  for (const auto& kind : kinds) known.append(known.empty() ? "; the kinds are " : ", ").append(kind.first);
  at.fail("unknown kind \"" + std::string(name) + "\"" + known);
}

const Kind* Kind::of(const std::type_info& family, const std::type_info& type) {
  const auto& kinds = familyOf(family).byType;
  // Matches the exact type: a class derived from a registered one is not found through its base.
  const auto found = kinds.find(type);
  return found == kinds.end() ? nullptr : found->second;
}

// Only the assets attach a kind to a component, and every one they attach is a `Kind`.
const Kind* Kind::of(const Component& component) { return static_cast<const Kind*>(ObjectAssembly::kindOf(component)); }

}  // namespace brisk
