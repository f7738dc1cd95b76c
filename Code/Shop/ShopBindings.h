#pragma once

#include "Code/Lib/Reactive/IRxVal.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class SceneObject;

void bindActive(Handle<SceneObject> object, const IRxVal<bool>& isActive, const ITracker& tracker);
/// Shows `badge` while the counter is above 0.
void bindBadge(Handle<SceneObject> badge, const IRxVal<int>& counter, const ITracker& tracker);

}  // namespace brisk
