#pragma once

#include <string>

#include "Code/Lib/Persistence/Json/IEngineObjGuid.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk::topdown {

/// Something that a level places, with the stable id under which the level tool knows it.
class TopDownGameObj : public Component, public IEngineObjGuid {
 public:
  const std::string& guid() const override { return _id; }

 private:
  std::string _id;
  AUTHORED_FIELDS(nonEmpty(_id));
};

}  // namespace brisk::topdown
