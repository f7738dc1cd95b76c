/*
 * Shows the state of a player's unit on the road through its trail, health effects, animator flags
 * and rush particles. `update` acts on health only when it differs from the value last shown,
 * while `showMotion` passes on the motion it is given and keeps nothing. The trail's width comes
 * from the model's bounds, at first in full and then scaled by health.
 */
#include "Code/Runner/GenericMainUnit.h"

#include "Code/Economy/TrailItem.h"
#include "Code/Frame/RegisterUnit.h"
#include "Code/Lib/Kit/WireCube.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Code/Runner/ModelBounds.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Effects/ParticleSystem.h"

namespace brisk::runner {
namespace {

constexpr float underWayDistance = 5;
// A model 2 wide counts as 1.8 wide.
constexpr float modelSizeShare = 0.9F;
constexpr float firstStreakLength = 5;
// Sideways speeds from -2 to 2 set neither steering flag.
constexpr float leastSpeedToLean = 2;

void setEmitting(ParticleSystem& particles, bool isEmitting) {
  if (isEmitting) {
    particles.play();
  } else {
    particles.stop();
  }
}

void setWidth(Trail& trail, float width) {
  trail.setStartWidth(width);
  trail.setEndWidth(width);
}

}  // namespace

REGISTER_KIND(Component, GenericMainUnit);

Bounds GenericMainUnit::modelBounds() const { return firstModelBounds(owner()); }

Vector3 GenericMainUnit::modelSize() const { return modelBounds().size * modelSizeShare; }

void GenericMainUnit::update(float healthPercentage, float traveled) {
  // Past this distance the objects are switched on again at each call, and nothing here switches
  // them off.
  if (traveled > underWayDistance) {
    for (const auto object : _enabledOnStart) object->setActive(true);
  }
  // An exact comparison is enough, as it only saves the work below when the same value comes
  // again.
  if (healthPercentage == _lastHealthPercentage) return;
  _lastHealthPercentage = healthPercentage;
  _healthPercentageEffects.apply(healthPercentage);
  // At half health a model size of 1.8 gives a trail 0.9 wide.
  if (const auto trail = maybeTrailRenderer()) setWidth(**trail, modelSize().x * healthPercentage);
}

void GenericMainUnit::setIdleAnimPlaying(bool playing) const {
  if (!_maybeIdleTween) return;
  if (playing) {
    _maybeIdleTween->manager().play();
  } else {
    _maybeIdleTween->manager().stopAndResetToStart();
  }
}

void GenericMainUnit::showMotion(const Motion& motion) const {
  // A wreck stops the particles even in the air or during a boost. This stands before the animator
  // test, so a unit without an animator still gets them.
  if (_maybeRushParticles)
    setEmitting(*_maybeRushParticles, !motion.isWrecked && (motion.isAirborne || motion.isBoosted));
  if (!_maybeAnimator) return;
  _maybeAnimator->setFlag("steersLeft", motion.sidewaysSpeed < -leastSpeedToLean);
  _maybeAnimator->setFlag("steersRight", motion.sidewaysSpeed > leastSpeedToLean);
  _maybeAnimator->setFlag("airborne", motion.isAirborne);
  _maybeAnimator->setFlag("wrecked", motion.isWrecked);
}

void GenericMainUnit::showHit() const {
  if (_maybeAnimator) _maybeAnimator->setTrigger("gotHit");
}

// Sets the first value of each height effect to the model's top, negated: a top at 1.5 gives -1.5.
// Without a box collider it changes nothing.
void GenericMainUnit::editorApplySizes() {
  if (!owner().componentInChildren<BoxCollider>()) return;
  const float top = modelBounds().max().y;
  _healthPercentageEffects.visitAll([top](FloatRangeEffects::IEffect& effect) {
    // The cast gives null for effects of another kind, which are left alone.
    auto* height = dynamic_cast<FloatRangeEffects::IEffect::LocalPositionY*>(&effect);
    if (height) height->setFirstSerializedValue(-top);
  });
}

void GenericMainUnit::drawDebugShapes(DebugCanvas& canvas) const {
  if (const auto box = owner().component<BoxCollider>()) drawWireCube(canvas, box->bounds(), Color::red());
}

void GenericMainUnit::onStarted() {
  if (const auto trail = maybeTrailRenderer()) fit(**trail);
}

void GenericMainUnit::setupTrail(Handle<TrailItem> trail) { fit(*trail->trailRenderer()); }

// Shifts the position 5 to the right, so an x of 1 becomes 6.
Vector3 GenericMainUnit::getSetupTrailOffset(Vector3 position) const {
  return position + Vector3::right() * firstStreakLength;
}

// Gives both ends the same color and width, so the trail neither fades nor tapers along its
// length.
void GenericMainUnit::fit(Trail& trail) const {
  trail.setStartColor(_damageColor);
  trail.setEndColor(_damageColor);
  setWidth(trail, modelSize().x);
}

void GenericMainUnit::check(ContentCheck& check) const {
  IMainUnitData::check(check);
  // Below 0 is the marker's to refuse.
  if (initialHealth() == 0) check.failField("_health", "must not be 0", "above 0");
  // Inactive colliders count too, since one could be switched on later and act as the second.
  check.require(owner().componentsInChildren<Collider>(Inactive::Include).size() == 1,
                "a unit needs exactly one collider, or obstacles would act once for each");
}

}  // namespace brisk::runner
