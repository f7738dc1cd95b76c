#pragma once

#include <string>
#include <utility>

#include "Code/Lib/Functional/Nothing.h"
#include "Code/Lib/Functional/OneOf.h"
#include "Code/Lib/Persistence/Json/JsonContents.h"
#include "Code/Lib/Persistence/Json/JsonValue.h"

namespace brisk {

/// Reads one value at a position. Whole documents are read with `JsonValue::deserializeValue`.
class JsonReader {
 public:
  /// Arrays and objects nested deeper than this are refused, so that no text can exhaust the stack.
  static constexpr int maxDepth = 256;

  /// A node, and the position just after it.
  using Parsed = std::pair<JsonValue, JsonContents>;

  /// `lookup` must outlive the reader.
  explicit JsonReader(const FindEngineObj& lookup) : _lookup(lookup) {}

  JsonResult<Parsed> deserializeValue(JsonContents at) const;

 private:
  /// What the parser of one kind answers: an error, `nothing` when the text is of another kind, or the node.
  using Step = OneOf<std::string, Nothing, Parsed>;

  Step array(JsonContents at) const;
  Step object(JsonContents at) const;
  Step string(JsonContents at) const;
  Step number(JsonContents at) const;
  Step boolean(JsonContents at) const;

  JsonReader nested() const;

  const FindEngineObj& _lookup;
  int _depth = 0;
};

}  // namespace brisk
