/*
 * Switches one heart between alive and lost, and flies a copy of it into the row when the loss has
 * a starting point. `setAlive` sets up the flight and `onFrame` carries it on; they share
 * `_flown`, which runs from 0 to 1 and rests at 1.
 */
#include "Code/Tank/UI/TankHeartUI.h"

#include <utility>

#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiRect.h"

namespace brisk::tank {
namespace {

/// Seconds from the tank to the row.
constexpr float flightTime = 0.45f;

}  // namespace

REGISTER_KIND(Component, TankHeartUI);

void TankHeartUI::onCreated() { setAlive(true); }

void TankHeartUI::setAlive(bool alive, Option<Vector2> leftFrom) {
  const bool wasAlive = std::exchange(_isAlive, alive);
  if (alive) {
    _diedTween->manager().stopAndResetToStart();
    // Ends a flight still under way, so a regained heart has no copy flying to it.
    _flown = 1;
  } else if (wasAlive) {
    _diedTween->manager().play();
    if (leftFrom) {
      const Handle<UiRect> row = _flight->parentRect();
      _flight->setAnchoredPosition({});
      // The copy is first put at its resting place, since the offset is measured from there. Both
      // points are converted into the parent's space, as anchored positions are not in screen
      // pixels.
      _flightFrom = row->screenPointToLocal(*leftFrom) - row->screenPointToLocal(_flight->screenRect().center());
      _flown = 0;
    }
  }
  _flight->owner().setActive(_flown < 1);
}

void TankHeartUI::onFrame() {
  if (_flown >= 1) return;
  _flown = std::min(1.f, _flown + Clock::deltaTime() / flightTime);
  // Halfway through the time it is 0.25, so three quarters of the way remain.
  const float along = _flown * _flown;  // It sets off slowly, and speeds up towards the row.
  _flight->setAnchoredPosition(_flightFrom * (1 - along));
  _flight->owner().setActive(_flown < 1);
}

}  // namespace brisk::tank
