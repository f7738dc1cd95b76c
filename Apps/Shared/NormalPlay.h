#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisk {

/// Beginnings of the lines that the games log as errors although nothing is wrong.
std::vector<std::string> linesOfNormalPlay();
bool isLineOfNormalPlay(std::string_view text);

}  // namespace brisk
