#pragma once

#include <cstdint>
#include <string_view>

#include "Code/Lib/Functional/Option.h"

namespace brisk {

// Whole numbers stored as text, read by what they say: another version, or a hand, may have written "6.3934365e17" or
// "12.0" where we write digits. A number in another notation is truncated toward zero. One beyond the type's range, NaN
// and the infinities read as none, as a text that says no number does, so that a read invents nothing.

Option<std::int64_t> storedLong(std::string_view text);
Option<int> storedInt(std::string_view text);

}  // namespace brisk
