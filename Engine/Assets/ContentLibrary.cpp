/*
 * Keeps loaded objects in the order of loading, and an index by id of those that have one.
 */
#include "Engine/Assets/ContentLibrary.h"

#include "Engine/Scene/ObjectAssembly.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

EngineObject* ContentLibrary::find(std::string_view id) const {
  const auto found = _byId.find(id);
  return found == _byId.end() ? nullptr : found->second;
}

void ContentLibrary::add(EngineObject& object, std::string id) {
  if (!id.empty()) _byId.emplace(id, &object);
  _loaded.push_back({&object, std::move(id)});
}

void ContentLibrary::dropLoaded(std::size_t keep) {
  // Going from the newest back leaves the kept ones at their old indexes.
  while (_loaded.size() > keep) {
    const Loaded last = std::move(_loaded.back());
    _loaded.pop_back();
    _byId.erase(last.id);
    // A template's root goes through `ObjectAssembly`; an asset is deleted directly.
    if (auto* root = dynamic_cast<SceneObject*>(last.object)) {
      ObjectAssembly::discard(*root);
    } else {
      delete last.object;
    }
  }
}

}  // namespace brisk
