#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/GameCatalogue.h"
#include "Apps/Shared/GameRun.h"
#include "Apps/Shared/NormalPlay.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Worker.h"
#include "Engine/Host/Window.h"

namespace brisk {
namespace {

constexpr std::string_view usage =
    R"(Usage: brisk GAME [--save-dir DIR] [--content DIR] [--size WxH] [--seed N] [--locale NAME] [--dev]

GAME is {games}, or the id of a scene.

  --save-dir DIR   keep the progress and game.log here (default: ~/.local/share/brisk/GAME)
  --content DIR    read the content from here
  --size WxH       the window's size (default: as tall as fits the display)
  --seed N         repeat the same random numbers (game.log tells each run's seed)
  --locale NAME    play in this language, such as de_DE (default: the system's)
  --dev            a developer's run: extra checks, fake services, and the whole log on the terminal

Play with a finger or the mouse. The arrow keys and WASD steer too.
)";

struct Speakers {
  Speakers() { Audio::openDevice(); }
  ~Speakers() { Audio::close(); }
};

/// Only what went wrong, and without the stack trace, which is in game.log.
void tellPlayer(const LogMessage& message) {
  if (message.type == LogType::Log || isLineOfNormalPlay(message.text)) return;
  EngineLog::printToStandardError({.type = message.type, .text = message.text});
}

int play(CommandLine& arguments) {
  const GameOptions options = GameOptions::takeFrom(arguments);
  arguments.requireEmpty();

  // A developer sees each message whole, its stack trace too, printed off the main thread: naming the frames of the
  // first trace loads the program's symbols, which would hold up the frame that logged it for over 150 ms. It outlives
  // the run, so that it prints all that the run logged.
  Worker terminal;
  const auto printWhole = [&terminal](const LogMessage& message) {
    terminal.post([message] { EngineLog::printToStandardError(message); });
  };
  GameRun run(options, options.development ? EngineLog::Listener(printWhole) : tellPlayer);
  Window window(lookUpGame(options.game).title, options.size);
  // The window has set the system's.
  if (options.locale) Device::setLocale(*options.locale);
  const Speakers speakers;
  run.start();
  window.play();
  run.quit();
  return 0;
}

}  // namespace
}  // namespace brisk

int main(int argc, char** argv) {
  using namespace brisk;
  return runProgram("brisk", withGameNames(usage), CommandLine({argv + 1, argv + argc}), play);
}
