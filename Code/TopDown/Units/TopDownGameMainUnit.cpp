/*
 * Runs the hero: strength sets health, and velocity sets the facing, the moving state and the
 * pointer's opacity. Movement and the behaviour's aim both turn the hero through one reactive
 * facing, whose subscription does the turning.
 */
#include "Code/TopDown/Units/TopDownGameMainUnit.h"

#include "Code/Frame/RegisterUnit.h"
#include "Code/TopDown/Levels/RegisterBody.h"
#include "Code/TopDown/Units/Arena.h"
#include "Engine/Render/Sprites/WorldSprite.h"

namespace brisk::topdown {
namespace {

constexpr float healthPerStrength = 5;
constexpr float leastSpeedSquared = 0.01F;
constexpr float secondsToStandStill = 0.1F;
constexpr float pointerFadeSeconds = 0.25F;

// Follows the upgrades as they change. Extra health 10 and strength 4 make 30, and the upgrade
// factor scales that whole sum.
IRxVal<float> maxHealthRx(const Arena& arena, float extraHealth, float strength) {
  return arena.upgradesApplied.map([extraHealth, strength](const UpgradeCounts& counts) {
    return factorOf(counts, UpgradeTypeState::ExtraMaxHealth) * (extraHealth + strength * healthPerStrength);
  });
}

}  // namespace

REGISTER_KIND(Component, TopDownGameMainUnit);

TopDownGameMainUnit::Init::Init(Handle<TopDownGameMainUnit> backing, float extraHealth, Arena& arena,
                                float mainHealthThreshold, const ITracker& tracker)
    : Fighter(backing->sceneObject(), backing->_body, arena,
              maxHealthRx(arena, extraHealth, backing->howGoodIsThisItem() * mainHealthThreshold), tracker),
      _backing(backing),
      _strength(backing->howGoodIsThisItem() * mainHealthThreshold) {
  // Set before the behaviour starts, so that its init can already find the player in the arena.
  arena.player = this;
  _facing.subscribe(tracker, [this](Vector2 direction) { face(direction); });
  backing->_behaviour->init(*this, tracker);
}

void TopDownGameMainUnit::Init::update(Vector2 velocity) {
  const float now = arena().clock.now();
  if (velocity.sqrMagnitude() > leastSpeedSquared) {
    _lastHadFacing = now;
    _facing.set(velocity.normalized());
  }
  const float secondsStill = now - _lastHadFacing;
  // A pause of up to 0.1 seconds still counts as moving, so a brief stop does not let the hero
  // fire.
  _isMoving = secondsStill <= secondsToStandStill;
  animate("moving", _isMoving);
  if (const auto pointer = _backing->_pointerRenderer) {
    // Opacity is 0.6 after 0.1 seconds without movement, and 0 from 0.25 on.
    pointer->setColor({1, 1, 1, 1 - math::clamp01(secondsStill / pointerFadeSeconds)});
  }
  applyAccumulatedDamage();
}

}  // namespace brisk::topdown
