#pragma once

#include "Engine/Assets/AuthoredFields.h"

namespace brisk::quantities {

// The most that content may give a quantity of the shell's own kinds; `Count` and `Seconds` stand beside `quantity`.
// Each lies far beyond what the games use, and far below what would overflow where the rules add, multiply or convert
// it. A kind is a type, as `quantity<Kind>` takes it.

/// A price, or an amount of a currency.
struct Currency {
  static constexpr double most = 1e9;
};
/// The weight of a choice among others.
struct Weight {
  static constexpr double most = 1e6;
};
/// A length in world units, such as along the road. A float this large still moves by a step of a frame.
struct Distance {
  static constexpr double most = 1e5;
};

}  // namespace brisk::quantities
