/*
 * Parses arguments by using them up: each take method erases what it matched, so whatever
 * `requireEmpty` still finds is unknown. Options have to go first, because `takeWord` cannot tell
 * an option's value from a plain word. Complaints travel as `UsageError` up to `runProgram`, which
 * turns them into output and an exit code.
 */
#include "Apps/Shared/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace brisk {
namespace {

// A lone "-" is a plain word, while "-5" counts as an option.
bool isOption(std::string_view argument) { return argument.starts_with('-') && argument != "-"; }

}  // namespace

bool CommandLine::takeFlag(std::string_view option) { return std::erase(_arguments, option) > 0; }

std::optional<std::string> CommandLine::takeValue(std::string_view option) {
  std::optional<std::string> value;
  for (auto at = _arguments.begin(); (at = std::find(at, _arguments.end(), option)) != _arguments.end();) {
    // A value may begin with a single dash, so "-" and "-5" pass here.
    if (at + 1 == _arguments.end() || at[1].empty() || at[1].starts_with("--")) {
      throw UsageError(fmt::format("{} needs a value", option));
    }
    value = at[1];
    // The search goes on behind the erased pair, so repeated options all leave the list.
    at = _arguments.erase(at, at + 2);
  }
  return value;
}

std::optional<int64_t> CommandLine::takeNumber(std::string_view option, int64_t min, int64_t max) {
  const auto text = takeValue(option);
  if (!text) return std::nullopt;
  const auto number = parseNumber(*text, min, max);
  if (!number)
    throw UsageError(fmt::format("{} needs a whole number from {} to {}, not '{}'", option, min, max, *text));
  return number;
}

std::string CommandLine::takeWord(std::string_view meaning) {
  const auto found = std::find_if_not(_arguments.begin(), _arguments.end(), isOption);
  if (found == _arguments.end()) {
    // Anything left here looks like an option, and naming it helps more than reporting a missing
    // word.
    requireEmpty();
    throw UsageError(fmt::format("{} is missing", meaning));
  }
  std::string word = std::move(*found);
  _arguments.erase(found);
  return word;
}

void CommandLine::requireEmpty() const {
  if (_arguments.empty()) return;
  const std::string& first = _arguments.front();
  throw UsageError(fmt::format("{} '{}'", isOption(first) ? "unknown option" : "unexpected argument", first));
}

std::optional<int64_t> parseNumber(std::string_view text, int64_t min, int64_t max) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // For "12x" the parser stops before the end, and an overflow sets `failure`; both give nothing,
  // as does empty text.
  if (failure != std::errc{} || stop != end || number < min || number > max) return std::nullopt;
  return number;
}

int runProgram(std::string_view name, std::string_view usage, CommandLine arguments,
               const std::function<int(CommandLine&)>& work) {
  if (arguments.takeFlag("--help") || arguments.takeFlag("-h")) {
    fmt::print("{}", usage);
    return 0;
  }
  try {
    // `UsageError` is also a `std::exception`, so its handler has to come first.
    return work(arguments);
  } catch (const UsageError& mistake) {
    fmt::print(stderr, "{}: {}\n\n{}", name, mistake.what(), usage);
    return 2;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", name, failure.what());
    return 1;
  }
}

}  // namespace brisk
