/*
 * Turns command-line arguments into the options of a playtest, keeping the defaults of the struct
 * where an argument is absent and throwing `UsageError` for a date or service mode that cannot be
 * parsed.
 */
#include "Apps/Shared/Playtest/PlaytestOptions.h"

#include "Apps/Shared/CommandLine.h"
#include "Engine/Core/EnumNames.h"

namespace brisk {
namespace {

constexpr int deepestNotch = 1000;

int64_t parseDate(std::string text) {
  if (text.ends_with('Z')) text.pop_back();
  const auto ticks = Calendar::parse(text);
  if (!ticks) throw UsageError("--now needs a date such as 2027-01-01T09:00:00Z");
  return *ticks;
}

ServiceMode parseServiceMode(const std::string& text) {
  const auto mode = enumFromName<ServiceMode>(text);
  if (!mode) throw UsageError("--services needs Answer, Threaded, Fail or Stall");
  return *mode;
}

}  // namespace

PlaytestOptions PlaytestOptions::takeFrom(CommandLine& arguments) {
  PlaytestOptions options;
  if (const auto now = arguments.takeValue("--now")) options.now = parseDate(*now);
  options.notch = static_cast<int>(arguments.takeNumber("--notch", 0, deepestNotch).value_or(0));
  options.drawEveryFrame = arguments.takeFlag("--draw");
  const auto services = arguments.takeValue("--services");
  options.game = GameOptions::takeFrom(arguments);
  // Set after `GameOptions::takeFrom`, because that assignment replaces the whole of `game` and
  // would wipe out an earlier choice.
  if (services) options.game.services = parseServiceMode(*services);
  return options;
}

}  // namespace brisk
