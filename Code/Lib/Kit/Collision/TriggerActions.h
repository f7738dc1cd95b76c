#pragma once

#include <vector>

#include "Code/Lib/Functional/Either.h"
#include "Engine/Assets/AnyKind.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class SceneObject;

/// Something that can be run, optionally at an object or a point.
class ITriggerAction {
 public:
  virtual ~ITriggerAction() = default;
  virtual void invokeAt(const Either<Handle<SceneObject>, Vector3>& at) = 0;
  virtual void invoke() = 0;
};

class TriggerActions {
 public:
  template <class A>
  class TriggerActionBase : public ITriggerAction {};

  const std::vector<AnyKind<ITriggerAction>>& actions() const { return _actions; }

 private:
  std::vector<AnyKind<ITriggerAction>> _actions;
  AUTHORED_FIELDS(_actions);
};

}  // namespace brisk
