/*
 * Answers from one constant table which games there are, how they read in a usage text and which
 * scene a typed name opens.
 */
#include "Apps/Shared/GameCatalogue.h"

namespace brisk {
namespace {

// The included file lands inside the braces, so it may hold only initialisers for `ListedGame`.
constexpr ListedGame games[] = {
#include "Apps/Shared/Games.inc"
};

}  // namespace

std::span<const ListedGame> listedGames() { return games; }

std::string withGameNames(std::string_view usage) {
  std::string names;
  for (std::size_t index = 0; index < std::size(games); ++index) {
    // Three names a, b and c become "a, b or c".
    if (index > 0) names += index + 1 == std::size(games) ? " or " : ", ";
    names += games[index].name;
  }
  constexpr std::string_view placeholder = "{games}";
  std::string text(usage);
  // Only the first placeholder is replaced.
  if (const std::size_t at = text.find(placeholder); at != std::string::npos)
    text.replace(at, placeholder.size(), names);
  return text;
}

CatalogueEntry lookUpGame(const std::string& name) {
  for (const ListedGame& game : games) {
    if (game.name == name) {
      return {std::string(game.name), std::string(game.title), std::string(game.folder) + "/Scene"};
    }
  }
  return {"scenes", "Brisk: " + name, name};
}

}  // namespace brisk
