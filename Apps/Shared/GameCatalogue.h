#pragma once

#include <string>

namespace brisk {

struct CatalogueEntry {
  /// As it is typed. It is also the name of the default save folder.
  std::string name;
  std::string title;
  std::string scene;
};

/// One of the four games; any other name stands for the scene with that id.
CatalogueEntry lookUpGame(const std::string& name);

}  // namespace brisk
