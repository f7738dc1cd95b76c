#pragma once

namespace brisk::quantities {

// The most that content may give a quantity of each kind. Each lies far beyond what the games use, and far below what
// would overflow where the rules add, multiply or convert it. A kind is a type, as `quantity<Kind>` takes it.

/// A price, or an amount of a currency.
struct Currency {
  static constexpr double most = 1e9;
};
/// A number of things, such as the rewards of a roll.
struct Count {
  static constexpr double most = 1e6;
};
/// The weight of a choice among others.
struct Weight {
  static constexpr double most = 1e6;
};
/// A time in seconds.
struct Seconds {
  static constexpr double most = 24 * 3600;
};

}  // namespace brisk::quantities
