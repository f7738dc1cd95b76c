#pragma once

#include <vector>

#include "Engine/Assets/ContentValue.h"

namespace brisk {

class ContentLoad;
class SceneObject;

/// One use of one definition: what its `$parameters` stand for, and the object within which its references are sought.
struct ContentScope {
  struct Parameter {
    std::string name;
    ContentValue value;
  };

  ContentLoad& load;
  /// Null in an asset.
  SceneObject* root = nullptr;
  std::vector<Parameter> parameters;
  const ContentNode* definition = nullptr;
  /// The scope in which the `use` that led here was written.
  const ContentScope* user = nullptr;
};

}  // namespace brisk
