/*
 * Joins separator and number once, then appends them to each value of the word.
 */
#include "Code/Lib/UI/Translation/WordAndNumber.h"

namespace brisk {

IRxVal<std::string> wordAndNumber(const IRxVal<std::string>& word, int number, const char* separator) {
  return word.map([ending = separator + std::to_string(number)](const std::string& text) { return text + ending; });
}

}  // namespace brisk
