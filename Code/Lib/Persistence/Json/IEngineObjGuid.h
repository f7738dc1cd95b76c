#pragma once

#include <functional>
#include <string>

#include "Code/Lib/Functional/Option.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

/// Mixed into a component or an asset that has a stable id, under which JSON text refers to it.
class IEngineObjGuid {
 public:
  virtual ~IEngineObjGuid() = default;

  virtual const std::string& guid() const = 0;
  Handle<EngineObject> asEngineObj() { return dynamic_cast<EngineObject*>(this); }
};

/// Answers the object that is registered under an id.
using FindEngineObj = std::function<Option<IEngineObjGuid*>(const std::string& guid)>;

}  // namespace brisk
