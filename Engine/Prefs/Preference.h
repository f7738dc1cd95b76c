#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace brisk {

using Preference = std::variant<int, float, std::string>;
using Preferences = std::map<std::string, Preference, std::less<>>;

}  // namespace brisk
