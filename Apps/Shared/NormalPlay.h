#pragma once

#include <string>
#include <vector>

namespace brisk {

/// Beginnings of the lines that the games log as errors although nothing is wrong.
std::vector<std::string> linesOfNormalPlay();

}  // namespace brisk
