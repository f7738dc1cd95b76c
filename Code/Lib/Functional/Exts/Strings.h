#pragma once

#include <string>
#include <string_view>

#include "Code/Lib/Functional/Option.h"

namespace brisk::Exts {

/// Turns an identifier into a label: `Plus10PercentHp` gives "Plus10 Percent Hp", and `XPBoost` "XP Boost".
std::string pascalCaseToWords(std::string_view identifier);

/// Throws `std::out_of_range` for an empty text.
std::string capitalized(std::string_view text);

/// Reads a decimal integer. White space around it and one sign are allowed; a number out of range is no number.
Option<int> parseInt(std::string_view text);

}  // namespace brisk::Exts
