#pragma once

#include "Engine/Assets/AnyKind.h"
#include "Engine/Assets/AuthoredValue.h"
#include "Engine/Assets/Kind.h"

namespace brisk {

/// A record that is still being loaded, for content that spreads its fields over several keys.
struct LoadingRecord {
  void* address;
  const ValueType& type;

  void load(const ContentValue& content) const { content.loadInto(address, type); }
  void loadField(const ContentEntry& entry) const { Records::loadEntry(address, type, entry.key, entry.value); }
};

/// Puts a new record of the kind `name` into `slot`.
template <class Base>
LoadingRecord loadKind(AnyKind<Base>& slot, const ContentValue& name) {
  const Kind& kind = Kind::named(typeid(Base), name.text(), name);
  name.loadInto(slot);
  return {dynamic_cast<void*>(slot.get()), *kind.value};
}

/// Reads a list into `fields` in their order. Those after the first `required` may be left out.
template <class... Fields>
void loadInOrder(const ContentValue& content, std::size_t required, std::string_view form, Fields&... fields) {
  const std::vector<ContentValue> items = content.isList() ? content.items() : std::vector<ContentValue>();
  if (items.size() < required || items.size() > sizeof...(fields)) content.fail("expected " + std::string(form));
  std::size_t next = 0;
  const auto loadNext = [&](auto& field) {
    if (next < items.size()) items[next++].loadInto(field);
  };
  (loadNext(fields), ...);
}

}  // namespace brisk
