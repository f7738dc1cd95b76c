/*
 * Does the work on records through their field lists, so that no C++ type need be known here.
 * Loading looks up each key of the content among the field names and hands the value to that
 * field's type, while copying and comparing go through the fields in order. The names come from
 * the text of the authored list.
 */
#include "Engine/Assets/ValueType.h"

#include <algorithm>

#include "Engine/Assets/ContentLoad.h"

namespace brisk {
namespace {

/// "nonEmpty(this->_id)" gives "_id".
std::string_view fieldName(std::string_view expression) {
  expression = expression.substr(0, expression.find_last_not_of(") ") + 1);
  // Without any separator `find_last_of` gives `npos`, and adding 1 wraps to 0, so a plain "_id"
  // stays whole.
  return expression.substr(expression.find_last_of("( >.") + 1);
}

std::string listOfNames(std::span<const Field> fields) {
  std::string names;
  for (const Field& field : fields) names.append(names.empty() ? "; the fields are " : ", ").append(field.name);
  return names;
}

}  // namespace

void Records::load(void* record, const ValueType& type, const ContentValue& content) {
  for (const ContentEntry& entry : content.entries()) {
    content.scope().load.attempt([&] { loadEntry(record, type, entry.key, entry.value); });
  }
}

void Records::loadEntry(void* record, const ValueType& type, const ContentValue& key, const ContentValue& value) {
  const std::span<const Field> fields = type.fields(record);
  const auto field =
      std::find_if(fields.begin(), fields.end(), [&](const Field& each) { return each.name == key.text(); });
  // Fields come first: `loadExtraKey` is asked only about a key that no field bears, and its false
  // makes the key an unknown one.
  if (field != fields.end()) {
    value.loadInto(field->in(record), *field->type);
  } else if (!type.loadExtraKey || !type.loadExtraKey(record, key, value)) {
    key.fail("unknown key \"" + key.text() + "\"" + listOfNames(fields));
  }
}

void Records::copy(const void* from, void* to, std::span<const Field> fields, const Remap& remap) {
  for (const Field& field : fields) field.type->copy(field.in(from), field.in(to), remap);
}

bool Records::equals(const void* mine, const void* theirs, std::span<const Field> fields, const Remap& pairs) {
  return std::ranges::all_of(
      fields, [&](const Field& field) { return field.type->equals(field.in(mine), field.in(theirs), pairs); });
}

void Records::name(std::vector<Field>& fields, std::size_t count, std::string_view list) {
  for (Field& field : std::span(fields).last(count)) {
    const std::size_t comma = list.find(',');
    // For "_id, nonEmpty(_name)" the first pass gives "_id" and the second "_name". The names are
    // views into `list`, whose text must outlive the fields.
    field.name = fieldName(list.substr(0, comma));
    list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
  }
}

}  // namespace brisk
