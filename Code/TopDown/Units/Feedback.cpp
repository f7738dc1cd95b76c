/*
 * Plays sounds and particles at a place and turns models on the ground.
 */
#include "Code/TopDown/Units/Feedback.h"

#include "Code/Lib/Kit/ParticlesController.h"
#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {

void playAt(Vector2 position, Handle<SingleSoundInfo> sound) {
  if (sound) sound->play(SoundPosition(Left(position)));
}

void playAt(Vector3 position, Handle<ParticleSystem> particles) {
  if (particles) ParticlesController::instance().playOneTime(Left(position), particles);
}

void turnToward(Handle<SceneObject> model, Vector2 direction) {
  // The angle is negated because a positive turn about y swings +x toward -z. Direction (0, 1)
  // gives -90, which faces +z.
  model->setEulerAngles({0, -std::atan2(direction.y, direction.x) * math::radToDeg, 0});
}

}  // namespace brisk::topdown
