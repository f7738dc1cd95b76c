/*
 * Writes values straight into a growing text. Each value first calls `beginValue`, which adds what
 * must precede it: nothing at the top level, a comma where needed in an array, and in an object
 * also the quoted name and a colon. As this happens only once a value is certain, a skipped value
 * leaves no stray comma or name behind.
 */
#include "Code/Lib/Persistence/Json/JsonSerializer.h"

#include "Code/Lib/Functional/Text.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Format.h"

namespace brisk {

namespace {

std::string& appendQuoted(std::string& text, std::string_view value) { return text.append("\"").append(value) += '"'; }

}  // namespace

void JsonSingleValueSerializer::str(std::string_view value) { appendQuoted(beginValue(), value); }

void JsonSingleValueSerializer::boolean(bool value) { beginValue() += value ? "true" : "false"; }

void JsonSingleValueSerializer::number(float value) { beginValue() += format("{0:f2}", value); }

void JsonSingleValueSerializer::vector2(Vector2 value) {
  // Goes through `class_`, so the vector counts as one value of its surroundings: (1, 2) gives
  // `{"x":1.00,"y":2.00}`.
  class_([value](JsonClassSerializer& object) {
    object.number("x", value.x);
    object.number("y", value.y);
  });
}

void JsonSingleValueSerializer::color(Color value) {
  class_([value](JsonClassSerializer& object) {
    object.number("r", value.r);
    object.number("g", value.g);
    object.number("b", value.b);
    object.number("a", value.a);
  });
}

void JsonSingleValueSerializer::writeGuid(IEngineObjGuid* object, std::string_view type, const FindEngineObj& lookup) {
  const Handle<EngineObject> context = object ? object->asEngineObj() : nullptr;
  const std::string guid = object ? object->guid() : std::string();
  const auto logFailure = [&](const char* reason) {
    EngineLog::error(format("Failed to serialize engine object `{0}` with guid `{1}` of `{2}`{3}", toText(context),
                            guid, type, reason),
                     context);
  };

  try {
    if (!object) throw std::invalid_argument("The engine object is missing");
    // An unknown id is logged but still written; only an exception leads to the early return.
    if (lookup(guid).isNone()) logFailure(", as it was not registered.");
  } catch (const std::exception& failure) {
    logFailure("");
    EngineLog::exception(failure);
    return;
  }
  // Stays behind every failure exit, since `str` begins the value and could not take back a comma
  // or a name.
  str(guid);
}

std::string& JsonClassSerializer::Field::beginValue() { return appendQuoted(_object.beginMember(), _name) += ':'; }

}  // namespace brisk
