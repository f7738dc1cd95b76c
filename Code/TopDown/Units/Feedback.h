#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Handle.h"

namespace brisk {
class ParticleSystem;
class SceneObject;
class SingleSoundInfo;
}  // namespace brisk

namespace brisk::topdown {

/// These two do nothing for an empty handle.
void playAt(Vector2 position, Handle<SingleSoundInfo> sound);
void playAt(Vector3 position, Handle<ParticleSystem> particles);

/// Points a model, which faces +x, along a direction on the ground.
void turnToward(Handle<SceneObject> model, Vector2 direction);

}  // namespace brisk::topdown
