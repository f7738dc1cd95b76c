#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Assets/ContentFiles.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

/// The open content: its files, and the templates and assets that have been loaded from them, which it owns.
class ContentLibrary {
 public:
  ContentFiles files;

  EngineObject* find(std::string_view id) const;
  /// Takes ownership of an asset or a template's root. One that is defined in place has no id.
  void add(EngineObject& object, std::string id);

  /// The next to ask for `id` gets it loaded anew; those who hold the old one keep it.
  void forget(const std::string& id) { _byId.erase(id); }

  std::size_t loadedCount() const { return _loaded.size(); }
  /// By the order of loading.
  EngineObject& loaded(std::size_t index) const { return *_loaded.at(index).object; }
  /// Frees all but the first `keep` that were added.
  void dropLoaded(std::size_t keep = 0);

 private:
  struct Loaded {
    EngineObject* object;
    std::string id;
  };

  std::vector<Loaded> _loaded;
  std::map<std::string, EngineObject*, std::less<>> _byId;
};

}  // namespace brisk
