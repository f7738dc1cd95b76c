#include "Engine/Core/EnumNames.h"

#include <cctype>

namespace brisk::detail {
namespace {

/// "Fruit::Pear" ends in a name, "(Fruit)7" in a number.
std::string_view trailingName(std::string_view argument) {
  const std::string_view word = argument.substr(argument.find_last_of(":) -") + 1);
  return word.empty() || std::isdigit(static_cast<unsigned char>(word.front())) != 0 ? std::string_view() : word;
}

}  // namespace

std::vector<std::string_view> enumNamesIn(std::string_view signature) {
  // The list is "values = {a, b}" under gcc and "values = <a, b>" under clang.
  constexpr std::string_view lead = "values = ";
  std::vector<std::string_view> names;
  size_t start = signature.find(lead) + lead.size() + 1;
  int depth = 1;
  for (size_t at = start; depth > 0; ++at) {
    const char letter = signature[at];
    if (letter == '<' || letter == '(' || letter == '{') ++depth;
    if (letter == '>' || letter == ')' || letter == '}') --depth;
    if (depth == 0 || (depth == 1 && letter == ',')) {
      names.push_back(trailingName(signature.substr(start, at - start)));
      start = at + 1;
    }
  }
  return names;
}

}  // namespace brisk::detail
