/*
 * Resolves text such as "Lamp._color" to one field of one component. Every component that the
 * object part names is searched, and exactly one field must have both the name and the wanted
 * type.
 */
#include "Engine/Assets/FieldRef.h"

#include "Engine/Assets/Kind.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::detail {

FoundField findField(const ContentValue& content, void* (*view)(void* value, const ValueType& type)) {
  const std::string_view text = content.text();
  // The last dot separates the field, so "Lamp.v2._color" seeks `_color` on "Lamp.v2".
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos || dot == 0) content.fail("expected a field, written Object._field");
  const std::string_view name = text.substr(dot + 1);

  std::vector<FoundField> found;
  for (Component* component : References::componentsAt(text.substr(0, dot), content)) {
    const ValueType& type = *Kind::of(*component)->value;
    // Fields are located from the start of the complete object, which need not be where its
    // `Component` base lies.
    void* record = dynamic_cast<void*>(component);
    for (const Field& field : type.fields(record)) {
      // A field of another type gives null and does not count, so it cannot make the reference
      // ambiguous.
      void* address = field.name == name ? view(field.in(record), *field.type) : nullptr;
      if (address) found.push_back({component, address});
    }
  }
  if (found.empty()) content.fail("\"" + content.text() + "\" names no field of the right type");
  if (found.size() > 1) content.fail("\"" + content.text() + "\" names several fields: choose with :Kind or :@label");
  return found.front();
}

}  // namespace brisk::detail
