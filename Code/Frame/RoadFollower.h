#pragma once

#include "Code/Frame/IGameControlData.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

/// The target that travels along the road. It carries a point for the camera and one for the main object, so turning
/// it swings both around. All easing is by a fixed share in each frame.
class RoadFollower {
 public:
  /// Stands at the road's start, facing away from the camera, and keeps the poses that `camera` and `mainObjPlacement`
  /// have from there.
  RoadFollower(const RoadPoints& road, Handle<SceneObject> roadTr, Handle<SceneObject> camera,
               Handle<SceneObject> mainObjPlacement);

  void easeCameraToOverride(const IGameControlData::Init& mode) const;
  void moveTo(Vector2 point, const IGameControlData::Init& mode) const;
  /// Eases the main object and, unless the mode overrides it, the camera toward their points.
  void pullFollowers(const IGameControlData::Init& mode) const;

 private:
  Handle<SceneObject> _camera;
  Handle<SceneObject> _target;
  Handle<SceneObject> _cameraFollow;
  Handle<SceneObject> _mainObjFollow;
};

}  // namespace brisk
