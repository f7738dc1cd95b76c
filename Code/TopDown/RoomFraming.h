#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Handle.h"

namespace brisk {
class SceneObject;
}

namespace brisk::topdown {

class TopDownGameLevel;

/// Keeps the camera from following the hero further into a room than it needs to: it stops where the room's near edge
/// is at the bottom of what the camera is made to show, or, in a room too long for the screen, where its far edge comes
/// just below the HUD. Further on it would show the forest behind the room, while the walls beside the hero left the
/// screen.
void keepRoomInView(Handle<SceneObject> camera, const TopDownGameLevel& level);

/// Where along the room `camera`, turned as it is, sees `point` at the height `viewportY` of the screen. It stands
/// further back for a greater height.
float placeSeeing(Handle<SceneObject> camera, Vector3 point, float viewportY);

}  // namespace brisk::topdown
