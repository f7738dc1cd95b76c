#pragma once

#include <vector>

#include "Engine/Scene/Handle.h"

namespace brisk {

/// While a tree is being copied: turns a reference into the tree into one into the copy, and leaves the others alone.
class Remap {
 public:
  Remap() = default;
  Remap(const Remap&) = delete;
  Remap& operator=(const Remap&) = delete;
  ~Remap() {
    for (const EngineObject* original : _originals) original->_copyInProgress = nullptr;
  }

  void add(const EngineObject& original, EngineObject& copy) {
    original._copyInProgress = &copy;
    _originals.push_back(&original);
  }

  template <class T>
  Handle<T> operator()(Handle<T> handle) const {
    const EngineObject* original = EngineObject::find(handle.id());
    return original && original->_copyInProgress ? Handle<T>::fromId(original->_copyInProgress->id()) : handle;
  }

 private:
  std::vector<const EngineObject*> _originals;
};

}  // namespace brisk
