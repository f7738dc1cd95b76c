#pragma once

#include "Code/Lib/Reactive/ITracker.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class SceneObject;
class UiRect;

/// Keeps `marker` over `point` plus `offset`, in world units, from now until `tracker` ends. The marker's parent must
/// cover the screen.
void followOnCanvas(Handle<UiRect> marker, Handle<SceneObject> point, Vector3 offset, const ITracker& tracker);

}  // namespace brisk
