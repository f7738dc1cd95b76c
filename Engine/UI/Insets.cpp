/*
 * Spreads a pair over four edges: (4, 8) gives 4 at the sides and 8 at bottom and top.
 */
#include "Engine/UI/Insets.h"

#include "Engine/Assets/AuthoredValue.h"

namespace brisk {

void Insets::loadShorthand(const ContentValue& content) {
  const auto both = content.as<Vector2>();
  *this = {both.x, both.y, both.x, both.y};
}

}  // namespace brisk
