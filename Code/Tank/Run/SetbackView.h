#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Handle.h"

namespace brisk {
class SceneObject;
}  // namespace brisk

namespace brisk::tank {

/// What the player sees of a hit that sets the tank back: the view shakes where the crash was, then runs back along the
/// road to where the tank drives on, rather than cutting there.
class SetbackView {
 public:
  SetbackView();

  /// The tank has just been set back by `distance`; the camera still shows the crash.
  void start(float distance);
  /// Where the camera is drawn to while the view runs back.
  Option<Handle<SceneObject>> cameraPose() const;

 private:
  Handle<SceneObject> _pose;
  Vector3 _crashSeenFrom;
  Quaternion _crashSeenAlong;
  float _distance = 0;
  float _startedAt = -1;
};

}  // namespace brisk::tank
