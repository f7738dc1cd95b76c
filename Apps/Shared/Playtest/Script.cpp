/*
 * Reads a playtest script line by line and plays each step on the game. `playScript` strips
 * comments, `playLine` looks the first word up in `commands`, and the command's function reads its
 * arguments through `Step`. Errors gain detail on their way out: a `Malformed` becomes a
 * `StepFailure` that shows the expected form, and `playScript` puts the script's name and line
 * number in front. The first failure ends the script.
 */
#include "Apps/Shared/Playtest/Script.h"

#include <fmt/core.h>

#include <array>
#include <limits>
#include <sstream>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Apps/Shared/Playtest/ScreenReader.h"

namespace brisk {
namespace {

/// A line whose arguments do not fit its command.
class Malformed : public std::exception {};

std::string_view trimmed(std::string_view text) {
  // The carriage return counts as a blank, so a script with Windows line endings reads the same.
  constexpr std::string_view blanks = " \t\r";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

/// A "#" begins a comment at the start of a line, or between two spaces; the one in "Slot #2" does not.
std::string_view withoutComment(std::string_view line) {
  line = trimmed(line);
  // "tap Slot #2 # buy it" becomes "tap Slot #2".
  return line.starts_with('#') ? std::string_view() : trimmed(line.substr(0, line.find(" # ")));
}

struct Step {
  Playtest& game;
  std::ostream& output;
  std::string arguments;

  /// The arguments, which must be exactly these.
  template <class... Values>
  void read(Values&... values) const {
    std::istringstream words(arguments);
    std::string surplus;
    // The fold reads the values in order, and then one more word must fail to read. With no
    // values, as in `release`, the arguments must be blank.
    if (!(words >> ... >> values) || words >> surplus) throw Malformed();
  }

  // The whole rest of the line, inner spaces included, so that names and texts can have several
  // words.
  const std::string& text() const {
    if (arguments.empty()) throw Malformed();
    return arguments;
  }

  int count() const {
    const auto number = parseNumber(arguments, 0, std::numeric_limits<int>::max());
    if (!number) throw Malformed();
    return static_cast<int>(*number);
  }

  Vector2 position() const {
    float x = 0;
    float y = 0;
    read(x, y);
    if (x < 0 || x > 1 || y < 0 || y > 1) throw Malformed();
    return Playtest::at(x, y);
  }
};

void playKey(const Step& step) {
  std::string name;
  std::string direction;
  step.read(name, direction);
  const auto key = keyNamed(name);
  if (!key || (direction != "down" && direction != "up")) throw Malformed();
  step.game.key(*key, direction == "down");
}

void playRelease(const Step& step) {
  step.read();
  step.game.release();
}

void playDump(const Step& step) {
  step.read();
  // Flushed at once, since a program at the other end of a pipe may wait for the answer before it
  // sends the next line.
  step.output << describeScreen(step.game.state()) << '\n' << std::flush;
}

void playExpect(const Step& step) {
  if (step.game.shows(step.text())) return;
  throw StepFailure(fmt::format("No visible text contains '{}': {}", step.text(), describeScreen(step.game.state())));
}

struct Command {
  std::string_view name;
  std::string_view form;
  void (*play)(const Step&);
};

// `playLine` takes the entry whose name equals the first word exactly; `form` is what the user is
// shown when the arguments do not fit.
constexpr std::array<Command, 12> commands{{
    {"wait", "wait FRAMES", [](const Step& step) { step.game.wait(step.count()); }},
    {"until", "until STATE", [](const Step& step) { step.game.until(step.text()); }},
    {"tap", "tap NAME", [](const Step& step) { step.game.tap(step.text()); }},
    {"press", "press X Y, each from 0 to 1", [](const Step& step) { step.game.press(step.position()); }},
    {"move", "move X Y, each from 0 to 1", [](const Step& step) { step.game.move(step.position()); }},
    {"release", "release", playRelease},
    {"key", "key Left|Right|Up|Down|W|A|S|D down|up", playKey},
    {"shot", "shot FILE.png", [](const Step& step) { step.game.shot(step.text()); }},
    {"dump", "dump", playDump},
    {"expect", "expect TEXT", playExpect},
    {"win", "win LEVELS", [](const Step& step) { Bot::win(step.game, step.count()); }},
    {"restart", "restart SECONDS", [](const Step& step) { step.game.restart(step.count()); }},
}};

void playLine(Playtest& game, std::string_view line, std::ostream& output) {
  const std::string_view name = line.substr(0, line.find_first_of(" \t"));
  for (const Command& command : commands) {
    if (command.name != name) continue;
    try {
      return command.play({game, output, std::string(trimmed(line.substr(name.size())))});
    } catch (const Malformed&) {
      throw StepFailure(fmt::format("'{}' is not of the form: {}", line, command.form));
    }
  }
  throw StepFailure(fmt::format("There is no command '{}'", name));
}

}  // namespace

void playScript(Playtest& game, std::istream& script, std::string_view name, std::ostream& output) {
  std::string line;
  // Blank lines and comments are counted too, so the number matches the one in an editor.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      if (const std::string_view step = withoutComment(line); !step.empty()) playLine(game, step, output);
    } catch (const std::exception& failure) {
      throw StepFailure(fmt::format("{}:{}: {}", name, number, failure.what()));
    }
  }
  // Reaching the end of the script also stops `getline`, but only a real read error sets `bad`.
  if (script.bad()) throw StepFailure(fmt::format("Cannot read {}", name));
}

}  // namespace brisk
