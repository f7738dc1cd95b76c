/*
 * Keeps the table of commands and runs the one that the command line names. `ContentCommand`
 * objects at namespace scope fill the table before `main` starts its work; `run` then takes its
 * own arguments, opens the content and hands the rest to the command's function. `readInput` and
 * `writeOutput` let the commands treat files and "-" alike.
 */
#include "Apps/Shared/Commands/ContentCommand.h"

#include <fmt/core.h>

#include <map>

#include "Apps/Shared/CommandLine.h"
#include "Engine/Assets/Content.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TextFile.h"

namespace brisk {
namespace {

struct Entry {
  std::string_view parameters;
  std::string_view summary;
  ContentCommand::Work work;
};

// The map is built on first use, so constructors in other source files can register in any order.
// Being sorted, it also gives `usage` its alphabetical list.
std::map<std::string_view, Entry>& commands() {
  static std::map<std::string_view, Entry> byName;
  return byName;
}

}  // namespace

ContentCommand::ContentCommand(std::string_view name, std::string_view parameters, std::string_view summary,
                               Work work) {
  // The views are kept without a copy, so pass string literals. With a repeated name, the first
  // entry stays.
  commands().emplace(name, Entry{parameters, summary, work});
}

std::string ContentCommand::usage() {
  std::string text = "Usage: brisk-content COMMAND [--content DIR]\n\n";
  for (const auto& [name, command] : commands()) {
    text += fmt::format("  {}{}{}\n      {}\n", name, command.parameters.empty() ? "" : " ", command.parameters,
                        command.summary);
  }
  return text +
         "\nA ROOM is an id such as TopDown/Rooms/Meadow/Pond, a KEY one such as shop.buy, and a FILE of - is standard "
         "input\n"
         "or output. Without --content, it works on the project's own. docs/content.md tells how content is written.\n";
}

int ContentCommand::run(CommandLine& arguments) {
  // This has to come before `takeWord`: in `--content DIR check`, DIR would otherwise be taken for
  // the command.
  const std::string folder = arguments.takeValue("--content").value_or(Content::defaultFolder());
  const std::string name = arguments.takeWord("COMMAND");
  const auto command = commands().find(name);
  if (command == commands().end()) throw UsageError("there is no command " + name);

  Runtime::setPlaying(false);
  Content::open(folder);
  return command->second.work(arguments);
}

std::string ContentCommand::readInput(const std::string& path) {
  const std::optional<std::string> text = TextFile::read(path == "-" ? "/dev/stdin" : path);
  if (!text) throw std::runtime_error("Cannot read " + path);
  return *text;
}

void ContentCommand::writeOutput(const std::string& path, std::string_view text) {
  // The text goes out as it is, so the caller supplies the last line break.
  if (path == "-") return fmt::print("{}", text);
  if (!TextFile::replace(path, text)) throw std::runtime_error("Cannot write " + path);
}

}  // namespace brisk
