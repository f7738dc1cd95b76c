#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/Vector2Int.h"
#include "Platform/Local/ServiceMode.h"

namespace brisk {

class CommandLine;

/// What to play and where; the same for the game and the playtest. Each program has its own defaults.
struct GameOptions {
  /// A game of the catalogue, or the id of any scene.
  std::string game;
  std::optional<std::string> saveFolder;
  std::optional<std::string> contentFolder;
  std::optional<Vector2Int> size;
  std::optional<uint64_t> seed;
  /// The device's language and country, such as de_DE.
  std::optional<std::string> locale;
  bool development = false;
  /// How the stand-ins for the online services behave.
  ServiceMode services = ServiceMode::Answer;

  /// Takes GAME too, so a program's own options have to be taken before.
  static GameOptions takeFrom(CommandLine& arguments);
};

}  // namespace brisk
