/*
 * Loads a spread from content and compares two of them end by end.
 */
#include "Engine/Render/Effects/Spread.h"

#include "Engine/Assets/AuthoredValue.h"

namespace brisk {

void AuthoredValue<Spread>::load(Spread& value, const ContentValue& content) {
  const auto ends = content.as<Vector2>();
  // Refuses ends in the wrong order; equal ends pass, for a value that does not vary.
  if (ends.x > ends.y) content.fail("a range is written [min, max]");
  value = {ends.x, ends.y};
}

bool AuthoredValue<Spread>::equals(const Spread& mine, const Spread& theirs, const Remap& pairs) {
  return sameAuthored(mine.min, theirs.min, pairs) && sameAuthored(mine.max, theirs.max, pairs);
}

}  // namespace brisk
