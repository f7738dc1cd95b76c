/*
 * Gets texts translated in two steps. `prompt` prints a request built from the English text, and
 * `paste` reads the JSON answer, checks each translation against the English and writes those
 * without flaws into their language files. The files are edited as lines of text, with positions
 * taken from the loaded `LanguageFile`, so a file must not have changed since it was loaded.
 */
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/Commands/ContentCommand.h"
#include "Code/Lib/UI/Translation/LanguageFile.h"
#include "Code/Lib/UI/Translation/MachineTranslation.h"
#include "Code/Lib/UI/Translation/TextChecks.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/StandardJson.h"

namespace brisk {
namespace {

std::string englishTextOf(const std::string& key) {
  const Option<std::string> text = LanguageFile::textOf(key, Language::English);
  if (!text) throw std::runtime_error("English.yaml has no key " + key);
  return *text;
}

/// The line that `key` should follow in `file`: that of the nearest earlier English key that it has, or 0.
int lineBefore(const std::string& key, const LanguageFile& file) {
  int number = 0;
  for (const auto& [earlier, english] : LanguageFile::of(Language::English)->lines()) {
    if (earlier == key) break;
    if (const LanguageFile::Line* line = file.lines().get(earlier)) number = line->number;
  }
  return number;
}

/// A text that begins on line `number` goes on over the indented lines after it.
std::vector<std::string>::iterator afterText(std::vector<std::string>& lines, int number) {
  // Line numbers count from 1, so `begin() + number` is already the line after the text's first
  // one.
  return std::find_if_not(lines.begin() + number, lines.end(),
                          [](const std::string& line) { return line.starts_with(' '); });
}

/// Changes one text, so that the file's comments and sections stay. A JSON string is a quoted YAML text too.
void writeText(const LanguageFile& file, const std::string& key, const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream old(ContentCommand::readInput(file.path()));
  for (std::string line; std::getline(old, line);) lines.push_back(line);

  // The JSON form escapes line breaks, so the entry fits on one line however the text looks.
  const std::string entry = key + ": " + StandardJson(text).toString();
  if (const LanguageFile::Line* present = file.lines().get(key)) {
    lines.erase(lines.begin() + present->number, afterText(lines, present->number));
    lines.at(present->number - 1) = entry;
  } else {
    lines.insert(afterText(lines, lineBefore(key, file)), entry);
  }

  std::string changed;
  // The last line gets a line break too, even if it had none before.
  for (const std::string& line : lines) changed.append(line).append("\n");
  ContentCommand::writeOutput(file.path(), changed);
}

int prompt(CommandLine& arguments) {
  // Taken before KEY, so that the context's text is not mistaken for the key.
  const std::string context = arguments.takeValue("--context").value_or("");
  const std::string key = arguments.takeWord("KEY");
  arguments.requireEmpty();
  fmt::print("{}\n", translationPrompt(englishTextOf(key), context));
  return 0;
}

int paste(CommandLine& arguments) {
  const std::string key = arguments.takeWord("KEY");
  const std::string path = arguments.takeWord("FILE");
  arguments.requireEmpty();
  // Fetched before the answer is read, so an unknown key stops the command before any file is
  // changed.
  const std::string english = englishTextOf(key);
  const auto answer = readTranslationAnswer(ContentCommand::readInput(path));
  if (answer.isLeft()) throw std::runtime_error("Failed to parse JSON: " + answer.left());
  if (answer.right().size() == 0)
    throw std::runtime_error(R"(The answer names no language, as {"German": "..."} does)");

  int refused = 0;
  for (const auto& [language, text] : answer.right()) {
    const Handle<LanguageFile> file = LanguageFile::of(language);
    // A language without a file gets a flaw of its own, which sends it down the path of refused
    // texts and keeps the null handle from being dereferenced.
    const auto flaws = file ? flawsOfTranslation(text, english) : std::vector<std::string>{"has no file to go into"};
    for (const std::string& flaw : flaws) fmt::print(stderr, "The {} text {}\n", enumName(language), flaw);
    if (flaws.empty()) writeText(*file, key, text);
    // Each language is judged by itself: a refused text does not hold back the others, but makes
    // the exit code 1.
    refused += flaws.empty() ? 0 : 1;
  }
  fmt::print("{} texts written, {} refused\n", static_cast<int>(answer.right().size()) - refused, refused);
  return refused == 0 ? 0 : 1;
}

const ContentCommand promptCommand{"prompt", "KEY [--context TEXT]",
                                   "print the prompt that asks a machine for a text in all other languages", prompt};
const ContentCommand pasteCommand{"paste", "KEY FILE", "write the machine's JSON answer into the language files",
                                  paste};

}  // namespace
}  // namespace brisk
