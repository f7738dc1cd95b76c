/*
 * Gives C text the same shared constants as equal strings get.
 */
#include "Code/Lib/Reactive/RxVal.h"

namespace brisk::RxVal {

IRxVal<std::string> cached(const char* text) { return cached<std::string>(text); }

}  // namespace brisk::RxVal
