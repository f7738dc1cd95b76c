#pragma once

#include <cstdint>
#include <string_view>

#include "Code/Lib/Functional/Option.h"

namespace brisk {

// Whole numbers stored as text, read by the preference store's one rule (`wholeNumberIn`): "6.3934365e17" or "12.0"
// where we write digits is that number, one beyond the type's range saturates at that end, and NaN or a text that says
// no number reads as none.

Option<std::int64_t> storedLong(std::string_view text);
Option<int> storedInt(std::string_view text);

}  // namespace brisk
