#pragma once

namespace brisk::quantities {

// The most that content may give a quantity of each kind. Each lies far beyond what the games use, and far below what
// would overflow where the rules add, multiply or convert it.

/// A price, or an amount of a currency.
constexpr double mostCurrency = 1e9;
/// A number of things, such as the rewards of a roll.
constexpr double mostCount = 1e6;
/// The weight of a choice among others.
constexpr double mostWeight = 1e6;
/// A time in seconds.
constexpr double mostSeconds = 24 * 3600;

}  // namespace brisk::quantities
