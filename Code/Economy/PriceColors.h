#pragma once

#include "Engine/Core/Color.h"

namespace brisk {

/// How a price reads in every shop: green, or white on a button, while it can be paid, and red while it cannot.
inline constexpr Color affordablePriceColor{0.17F, 0.91F, 0.16F};
inline constexpr Color tooDearPriceColor{1, 0.22F, 0.18F};

}  // namespace brisk
