#include "Apps/Shared/GameCatalogue.h"

#include <array>

namespace brisk {

CatalogueEntry lookUpGame(const std::string& name) {
  const std::array<CatalogueEntry, 4> games{{
      {"runner", "Brisk Runner", "Runner/Scene"},
      {"merge", "Brisk Merge", "Merge/Scene"},
      {"tank", "Brisk Tank", "Tank/Scene"},
      {"topdown", "Brisk Top-down", "TopDown/Scene"},
  }};
  for (const CatalogueEntry& game : games) {
    if (game.name == name) return game;
  }
  return {"scenes", "Brisk: " + name, name};
}

}  // namespace brisk
