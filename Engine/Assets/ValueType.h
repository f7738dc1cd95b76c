#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Assets/AuthoredFields.h"

namespace brisk {

class ReferableField;
class Remap;
struct ValueType;

struct Field {
  std::string_view name;
  std::ptrdiff_t offset = 0;
  const ValueType* type = nullptr;
  Markers markers;

  void* in(void* record) const { return static_cast<char*>(record) + offset; }
  const void* in(const void* record) const { return static_cast<const char*>(record) + offset; }
};

/// What the loader can do with a value whose C++ type it does not know. One exists per type: `valueTypeOf<T>()`.
/// Whatever a type does not support is null.
struct ValueType {
  void (*load)(void* value, const ContentValue& content) = nullptr;
  void (*copy)(const void* from, void* to, const Remap& remap) = nullptr;
  /// Whether a value of one copy of a tree is that of another copy, `pairs` leading from the first tree into the
  /// second. Every type has one.
  bool (*equals)(const void* mine, const void* theirs, const Remap& pairs) = nullptr;
  void (*check)(void* value, ContentCheck& check) = nullptr;
  bool (*isEmpty)(const void* value) = nullptr;
  bool (*isZero)(const void* value) = nullptr;
  /// Numbers only.
  double (*asNumber)(const void* value) = nullptr;
  ReferableField* (*asReferable)(void* value) = nullptr;

  // Records only.
  std::span<const Field> (*fields)(const void* record) = nullptr;
  bool (*loadExtraKey)(void* record, const ContentValue& key, const ContentValue& value) = nullptr;
};

/// The work on records, which is the same for every type.
class Records {
 public:
  static void load(void* record, const ValueType& type, const ContentValue& content);
  static void loadEntry(void* record, const ValueType& type, const ContentValue& key, const ContentValue& value);
  static void copy(const void* from, void* to, std::span<const Field> fields, const Remap& remap);
  static bool equals(const void* mine, const void* theirs, std::span<const Field> fields, const Remap& pairs);
  /// Gives the last fields of `fields` the names in the text of an `AUTHORED_FIELDS` list.
  static void name(std::vector<Field>& fields, std::size_t count, std::string_view list);
};

}  // namespace brisk
