#include "Code/TopDown/RoomFraming.h"

#include <algorithm>
#include <cmath>

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

/// In the viewport, from the bottom: just below the HUD's level bar on any screen from 3:4 to 9:21.
constexpr float highestFarEdge = 0.86F;
/// How far behind a point the camera may stand that sees it, along the room.
constexpr float farthestBehind = 100;
/// Halvings of that: within a hundredth of a row.
constexpr int searchSteps = 14;

}  // namespace

float placeSeeing(Handle<SceneObject> camera, Vector3 point, float viewportY) {
  const Handle<Camera> view = camera->component<Camera>();
  const Vector3 at = camera->position();
  float lower = point.z - farthestBehind;
  float higher = point.z;
  for (int step = 0; step < searchSteps; ++step) {
    const float middle = (lower + higher) / 2;
    camera->setPosition(Exts::withZ(at, middle));
    (view->worldToViewport(point).y >= viewportY ? lower : higher) = middle;
  }
  camera->setPosition(at);
  return lower;
}

namespace {

/// The height in the viewport of the bottom of what the camera is made to show, which a taller screen sees more below.
float designedBottom(Handle<SceneObject> camera) {
  const Handle<Camera> view = camera->component<Camera>();
  const float halfSlope = std::tan(view->fieldOfView() / 2 * math::degToRad);
  return view->worldToViewport(camera->position() + camera->rotation() * Vector3(0, -halfSlope, 1)).y;
}

}  // namespace

void keepRoomInView(Handle<SceneObject> camera, const TopDownGameLevel& level) {
  const float nearEdgeAtBottom = placeSeeing(camera, Vector3::zero(), designedBottom(camera));
  const float farEdgeBelowHud = placeSeeing(camera, {0, 0, static_cast<float>(level.height())}, highestFarEdge);
  const Vector3 at = camera->position();
  camera->setPosition(Exts::withZ(at, std::min(at.z, std::max(nearEdgeAtBottom, farEdgeBelowHud))));
}

}  // namespace brisk::topdown
