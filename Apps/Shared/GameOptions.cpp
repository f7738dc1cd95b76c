/*
 * Builds a GameOptions from the command line, taking one option after the other and the game's
 * name last. What was not given stays empty here, so that whoever uses the options can put in a
 * default; `services` keeps its own.
 */
#include "Apps/Shared/GameOptions.h"

#include <fmt/core.h>

#include <limits>

#include "Apps/Shared/CommandLine.h"

namespace brisk {
namespace {

constexpr int longestSide = 8192;

Vector2Int parseSize(std::string_view text) {
  // Splits at the first x, so "1280x720" gives 1280 and 720. Text without an x, or with a side
  // that yields no number, falls through to the throw.
  if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = parseNumber(text.substr(0, cross), 1, longestSide);
    const auto height = parseNumber(text.substr(cross + 1), 1, longestSide);
    if (width && height) return {static_cast<int>(*width), static_cast<int>(*height)};
  }
  throw UsageError(fmt::format("--size needs WxH with sides from 1 to {}, not '{}'", longestSide, text));
}

}  // namespace

GameOptions GameOptions::takeFrom(CommandLine& arguments) {
  GameOptions options;
  options.saveFolder = arguments.takeValue("--save-dir");
  options.contentFolder = arguments.takeValue("--content");
  if (const auto size = arguments.takeValue("--size")) options.size = parseSize(*size);
  // The bound is that of int64_t, although the field could hold twice as much.
  options.seed = arguments.takeNumber("--seed", 0, std::numeric_limits<int64_t>::max());
  options.locale = arguments.takeValue("--locale");
  options.development = arguments.takeFlag("--dev");
  options.game = arguments.takeWord("GAME");
  return options;
}

}  // namespace brisk
