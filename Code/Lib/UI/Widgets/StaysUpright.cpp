/*
 * Corrects its object's rotation late in each frame: a level label gets the identity, another is
 * turned only while its up vector points down.
 */
#include "Code/Lib/UI/Widgets/StaysUpright.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, StaysUpright);

void StaysUpright::onLateFrame() {
  constexpr float halfTurn = 180;
  if (_level) {
    owner().setRotation(Quaternion::identity());
  } else if (owner().up().y < 0) {
    // Turned locally about z, so it still lies along its sector: 200 degrees becomes 380, the same
    // as 20.
    owner().setLocalEulerAngles(owner().localEulerAngles() + Vector3(0, 0, halfTurn));
  }
}

}  // namespace brisk
