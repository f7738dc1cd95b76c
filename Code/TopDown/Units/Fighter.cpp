/*
 * Keeps a fighter's health and turns changes of it into what the player sees and hears. A hit goes
 * through `damage` to `actualDamage`, which stores the new health, and the subscription made in
 * the constructor then refreshes text, bar and death flag. Sounds, numbers and `onKilled` come
 * from the hit itself, so setting the health directly triggers none of them.
 */
#include "Code/TopDown/Units/Fighter.h"

#include <algorithm>
#include <utility>

#include "Code/Economy/GamesExts.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Feedback.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Sprites/WorldBar.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

/// The hits of the game's first second are summed until the unit's next update. Later ones each get their own number.
constexpr float holdBackSeconds = 1;

}  // namespace

Fighter::Fighter(Handle<SceneObject> object, UnitBody body, Arena& arena, IRxVal<float> maxHealth,
                 const ITracker& lifetime)
    : PlacedCollider(body._collider, arena.p2d, lifetime),
      _object(object),
      _body(body),
      _arena(arena),
      _maxHealth(std::move(maxHealth)),
      _healthLeftRx(_maxHealth.value()) {
  // Health starts at its maximum, so this passes on the fighter's full health.
  arena.damageNumbers.raiseMaxValueSeen(healthLeft());
  // Listens to both values, since a new maximum changes the bar as well: 50 of 100 fills half, 50
  // of 125 fills 0.4.
  zipSubscribe(_healthLeftRx, _maxHealth, lifetime, [this](float health, float most) { showHealth(health, most); });
}

Vector2 Fighter::position() const { return _object->position().xz(); }

void Fighter::setPosition(Vector2 position) const {
  // Moves it on the ground only and keeps its height.
  _object->setPosition(Exts::withY(position, _object->position().y));
}

void Fighter::face(Vector2 direction) const { turnToward(_body._baseTransform, direction); }

void Fighter::damage(float value) {
  if (Clock::time() < holdBackSeconds) {
    // Heals are summed too, so a hit of 5 and a heal of 5 cancel out and show no number.
    _accumulatedDamage += value;
  } else {
    actualDamage(value);
  }
}

void Fighter::applyAccumulatedDamage() {
  // The sum is cleared before the hit is applied, so nothing that the hit sets off can apply it
  // twice.
  if (_accumulatedDamage != 0) actualDamage(std::exchange(_accumulatedDamage, 0.F));
}

void Fighter::actualDamage(float value) {
  const float left = healthLeft() - value;
  // Must be worked out before `setHealth`, which changes what `healthLeft()` returns.
  const bool heals = left > healthLeft();
  const bool kills = left <= 0;
  // Fractions are dropped: 100 less 7.5 is 92.5 and is stored as 92. A heal stops at the whole
  // part of the maximum.
  setHealth(math::clamp(std::trunc(left), 0.F, std::trunc(maxHealth())));
  // Shows the full value, including any part beyond 0 or the maximum.
  _arena.damageNumbers.spawn(value, _object->position());
  if (heals) return playAt(position(), _body._wasHealedSound);

  animate("gotHit");
  playAt(position(), kills ? _body._diedSound : _body._wasDamagedSound);
  if (!kills) return;
  playAt(_object->position(), _body._diedParticles);
  // Comes last, as the lines above still use the body and the object.
  onKilled();
}

// Each part of the body is optional. The bar shows only in between: 60 of 100 shows it, while full
// health or 0 hides it.
void Fighter::showHealth(float health, float most) const {
  if (_body._healthLeftText) _body._healthLeftText->setText(GamesExts::toMinimalString(health, true));
  if (_body._healthBarImage) _body._healthBarImage->setFillAmount(health / most);
  if (_body._healthBarObject) _body._healthBarObject->setActive(health > 0 && health < most);
  // Set both ways, so restoring the health also ends the death animation's flag.
  animate("dead", health <= 0);
}

void Fighter::animate(std::string_view trigger) const {
  if (_body._animator) _body._animator->setTrigger(trigger);
}

void Fighter::animate(std::string_view flag, bool isSet) const {
  if (_body._animator) _body._animator->setFlag(flag, isSet);
}

}  // namespace brisk::topdown
