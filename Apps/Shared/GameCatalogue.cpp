#include "Apps/Shared/GameCatalogue.h"

#include <string_view>

namespace brisk {
namespace {

struct Listed {
  std::string_view name;
  std::string_view folder;
  std::string_view title;
};

constexpr Listed games[] = {
#include "Apps/Shared/Games.inc"
};

}  // namespace

CatalogueEntry lookUpGame(const std::string& name) {
  for (const Listed& game : games) {
    if (game.name == name) {
      return {std::string(game.name), std::string(game.title), std::string(game.folder) + "/Scene"};
    }
  }
  return {"scenes", "Brisk: " + name, name};
}

}  // namespace brisk
