#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Random.h"

namespace brisk {

class Remap;

/// A number that each particle draws for itself. Content gives `[min, max]`, or one number for both.
struct Spread {
  float min = 0;
  float max = 0;

  float draw(RandomGenerator& random) const { return random.range(min, max); }
};

template <>
struct AuthoredValue<Spread> {
  static void load(Spread& value, const ContentValue& content);
  static bool equals(const Spread& mine, const Spread& theirs, const Remap& pairs);
};

}  // namespace brisk
