#pragma once

#include <string>

namespace brisk::GamesExts {

/// The short text of an amount: 1260 is "1.3K" with `round` and "1.2K" without. Below 1000 it is the ceiling.
std::string toMinimalString(float f, bool round);
std::string toMinimalString(int f, bool round);

/// The largest amount whose short text keeps to the width of "999.9T": above it, the text grows a digit every tenfold.
constexpr float largestShortAmount = 999.9e12F;

/// Rounds down to a number of decimals.
float truncate(float value, int decimals);

}  // namespace brisk::GamesExts
