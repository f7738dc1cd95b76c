/*
 * Registers the `check` command, which reports each mistake on standard error and the totals on
 * standard output, and returns 1 if there was a mistake.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/Commands/ContentCommand.h"
#include "Engine/Assets/Content.h"

namespace brisk {
namespace {

int check(CommandLine& arguments) {
  arguments.requireEmpty();
  // Without this, a wrong folder would pass as content with no mistakes.
  if (Content::idsIn({}).empty()) throw std::runtime_error("There is no content in " + Content::folder());
  const std::vector<std::string> mistakes = Content::checkAll();
  for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
  fmt::print("{} files checked, mistakes: {}\n", Content::idsIn({}).size(), mistakes.size());
  return mistakes.empty() ? 0 : 1;
}

const ContentCommand command{"check", "", "load everything, and list each mistake as file:line: what is wrong", check};

}  // namespace
}  // namespace brisk
