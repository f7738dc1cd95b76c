#include "Engine/Render/Effects/Spread.h"

#include "Engine/Assets/AuthoredValue.h"

namespace brisk {

void AuthoredValue<Spread>::load(Spread& value, const ContentValue& content) {
  const auto ends = content.as<Vector2>();
  if (ends.x > ends.y) content.fail("a range is written [min, max]");
  value = {ends.x, ends.y};
}

}  // namespace brisk
