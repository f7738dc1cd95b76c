#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brisk {

/// The program was called wrongly.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A program's arguments. Each question takes its answer out of the list, so ask for the options first, then for the
/// plain words, and end with `requireEmpty`. What is malformed throws `UsageError`.
class CommandLine {
 public:
  explicit CommandLine(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {}

  bool takeFlag(std::string_view option);
  /// The last one counts when the option is repeated.
  std::optional<std::string> takeValue(std::string_view option);
  std::optional<int64_t> takeNumber(std::string_view option, int64_t min, int64_t max);
  /// `meaning` names the word in the complaint when it is missing.
  std::string takeWord(std::string_view meaning);
  void requireEmpty() const;

 private:
  std::vector<std::string> _arguments;
};

/// All of `text` as a whole number from `min` to `max`.
std::optional<int64_t> parseNumber(std::string_view text, int64_t min, int64_t max);

/// What every `main` does around its work: `--help` prints `usage`, a `UsageError` prints it too and gives the exit
/// code 2, and any other exception prints its message and gives 1.
int runProgram(std::string_view name, std::string_view usage, CommandLine arguments,
               const std::function<int(CommandLine&)>& work);

}  // namespace brisk
