/*
 * Shows the upgrade levels on the tank through its toggles and turns the hull along its path. The
 * heading comes from the hull's position relative to a point that trails behind it. That point
 * starts at the hull, so a new tank does not turn before it moves.
 */
#include "Code/Tank/Player/Tank.h"

#include <cmath>

#include "Code/Frame/RegisterUnit.h"
#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::tank {
namespace {

constexpr float firstTrailLength = 5;
constexpr float leastSquaredMove = 1e-10f;

}  // namespace

REGISTER_KIND(Component, Tank);

void Tank::onCreated() { _lastBasePosition = _baseTransform->position(); }

void Tank::update(const UpgradeLevels& levels, bool isAlive) {
  _isDead.SetInstant(!isAlive);
  _frontShootersUpgradeTypeStates.SetInstant(levels.frontShooterCount);
  _sideShootersUpgradeTypeStates.SetInstant(levels.sideShooterCount);
  _backSideShootersUpgradeTypeStates.SetInstant(levels.backSideShooterCount);
  _droneShootersUpgradeTypeStates.SetInstant(levels.droneShootCount);
  _shieldUpgradeTypeStates.SetInstant(levels.shieldCount);
  _drillUpgradeTypeStates.SetInstant(levels.drillCount);
  _ricoshetUpgradeTypeStates.SetInstant(levels.ricoshetCount);
  _gunTypeStates.SetInstant(levels.gunType);
  turnBase();
}

Vector3 Tank::getSetupTrailOffset(Vector3 position) const { return position + Vector3::back() * firstTrailLength; }

void Tank::turnBase() {
  const Vector3 moved = _baseTransform->position() - _lastBasePosition;
  // Standing still gives no direction, and atan2 of two zeros would swing the hull to 0 degrees.
  if (moved.sqrMagnitude() < leastSquaredMove) return;
  _baseTransform->setRotation(Quaternion::angleAxis(std::atan2(moved.x, moved.z) * math::radToDeg, Vector3::up()));
  // The point closes half the gap in each call: after a move of 1 it lags by 0.5, then by 0.25.
  _lastBasePosition += moved / 2;
}

}  // namespace brisk::tank
