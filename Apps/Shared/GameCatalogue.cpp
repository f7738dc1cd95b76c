#include "Apps/Shared/GameCatalogue.h"

namespace brisk {
namespace {

constexpr ListedGame games[] = {
#include "Apps/Shared/Games.inc"
};

}  // namespace

std::span<const ListedGame> listedGames() { return games; }

CatalogueEntry lookUpGame(const std::string& name) {
  for (const ListedGame& game : games) {
    if (game.name == name) {
      return {std::string(game.name), std::string(game.title), std::string(game.folder) + "/Scene"};
    }
  }
  return {"scenes", "Brisk: " + name, name};
}

}  // namespace brisk
