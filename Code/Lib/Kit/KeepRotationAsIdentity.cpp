/*
 * Resets its object's rotation to identity once at the start and again every frame.
 */
#include "Code/Lib/Kit/KeepRotationAsIdentity.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, KeepRotationAsIdentity);

void KeepRotationAsIdentity::onFrame() { owner().setRotation(Quaternion()); }

}  // namespace brisk
