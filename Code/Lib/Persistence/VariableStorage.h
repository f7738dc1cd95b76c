#pragma once

#include <string>

#include "Code/Lib/Reactive/ReactiveDict.h"
#include "Engine/Assets/AuthoredFields.h"

namespace brisk {

/// Named numbers that can be watched.
struct VariableStorage {
  ReactiveDict<std::string, float> floats;
};

/// How content names a variable.
class VariableRef {
 public:
  const std::string& name() const { return _name; }
  bool isGlobal() const { return _isGlobal; }

 private:
  std::string _name;
  bool _isGlobal = false;
  AUTHORED_FIELDS(_name, _isGlobal);
};

}  // namespace brisk
