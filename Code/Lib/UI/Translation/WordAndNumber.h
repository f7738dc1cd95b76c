#pragma once

#include <string>

#include "Code/Lib/Reactive/IRxVal.h"

namespace brisk {

/// "Level 3", following the word as the language changes.
IRxVal<std::string> wordAndNumber(const IRxVal<std::string>& word, int number, const char* separator = " ");

}  // namespace brisk
