#pragma once

#include <cstdint>
#include <string_view>

#include "Code/Lib/Functional/Option.h"

namespace brisk {

// Whole numbers stored as text, read by what they say, as the preference store reads a number: another version, or a
// hand, may have written "6.3934365e17" or "12.0" where we write digits. A number in any notation is truncated toward
// zero and saturated, and NaN gives 0. A text that says no number reads as none.

Option<std::int64_t> storedLong(std::string_view text);
Option<int> storedInt(std::string_view text);

}  // namespace brisk
