#pragma once

#include <span>
#include <string>
#include <string_view>

namespace brisk {

struct CatalogueEntry {
  /// As it is typed. It is also the name of the default save folder.
  std::string name;
  std::string title;
  std::string scene;
};

/// A game as Apps/Shared/Games.inc lists it.
struct ListedGame {
  std::string_view name;
  /// Of its code, its content and its playtests.
  std::string_view folder;
  std::string_view title;
};

/// The games, in the catalogue's order.
std::span<const ListedGame> listedGames();

/// `usage` with `{games}` written as the games' names, such as "runner, merge, tank or topdown".
std::string withGameNames(std::string_view usage);

/// One of the games; any other name stands for the scene with that id.
CatalogueEntry lookUpGame(const std::string& name);

}  // namespace brisk
