#pragma once

#include <string>
#include <string_view>

namespace brisk {

class CommandLine;

/// A command of `brisk-content`. Define it at namespace scope, in a file of this folder:
///
///     const ContentCommand command{"export-level", "ID FILE", "write a room as level JSON", exportLevel};
class ContentCommand {
 public:
  /// Gets the arguments after the command's name, with the content open and no game playing. It prints its result,
  /// returns the exit code, and throws what the user has to put right.
  using Work = int (*)(CommandLine& arguments);

  ContentCommand(std::string_view name, std::string_view parameters, std::string_view summary, Work work);

  static std::string usage();
  /// Runs the command that `arguments` name, on the content that their --content names.
  static int run(CommandLine& arguments);

  /// The text of a file, or of standard input for "-".
  static std::string readInput(const std::string& path);
  /// Replaces a file, or prints to standard output for "-".
  static void writeOutput(const std::string& path, std::string_view text);
};

}  // namespace brisk
