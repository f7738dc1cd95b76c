#include "Code/Tank/UI/TankHeartUI.h"

#include <utility>

#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"

namespace brisk::tank {

REGISTER_KIND(Component, TankHeartUI);

void TankHeartUI::onCreated() { setAlive(true); }

void TankHeartUI::setAlive(bool alive) {
  const bool wasAlive = std::exchange(_isAlive, alive);
  if (alive) {
    _diedTween->manager().stopAndResetToStart();
  } else if (wasAlive) {
    _diedTween->manager().play();
  }
}

}  // namespace brisk::tank
