#include <fmt/core.h>

#include <span>
#include <string>
#include <vector>

#include "Engine/Assets/Content.h"
#include "Engine/Core/Runtime.h"

namespace brisk {
namespace {

constexpr std::string_view usage = R"(Usage: brisk-content check [--content DIR]

  check          load every scene, template and asset, and list each mistake as file:line: what is wrong
  --content DIR  the content folder (default: the project's own)
)";

int check(const std::string& folder) {
  Content::open(folder);
  const std::vector<std::string> mistakes = Content::checkAll();
  for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
  fmt::print("{} files checked, mistakes: {}\n", Content::idsIn({}).size(), mistakes.size());
  Content::close();
  return mistakes.empty() ? 0 : 1;
}

int run(std::span<const std::string> arguments) {
  if (!arguments.empty() && arguments.back() == "--help") {
    fmt::print("{}", usage);
    return 0;
  }
  const bool namesFolder = arguments.size() == 3 && arguments[1] == "--content";
  if (arguments.empty() || arguments[0] != "check" || (arguments.size() != 1 && !namesFolder)) {
    fmt::print(stderr, "{}", usage);
    return 2;
  }
  Runtime::setPlaying(false);
  return check(namesFolder ? arguments[2] : Content::defaultFolder());
}

}  // namespace
}  // namespace brisk

int main(int argc, char** argv) try {
  return brisk::run(std::vector<std::string>(argv + 1, argv + argc));
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
