/*
 * Launches volleys as fans of pooled scene objects, advances the shots and takes back the objects
 * of those that end. Pools are kept per projectile template, so retire must look up the one that
 * the object came from. Shots that end in flight and those cut short by endAll both go through
 * retire.
 */
#include "Code/TopDown/Units/Projectiles.h"

#include "Code/TopDown/Units/Feedback.h"
#include "Code/TopDown/Units/Fighter.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {

Projectiles::Projectiles(Handle<SceneObject> parent)
    : _projectilesPools([parent](Handle<SceneObject> original) { return poolOf(original, parent); }) {}

void Projectiles::fire(const Arena& arena, const Volley& volley, Vector2 aim) {
  const Gun& gun = *volley.gun;
  const float aimAngle = std::atan2(aim.y, aim.x) * math::radToDeg;
  // Three shots 3 degrees apart leave at -3, 0 and 3 degrees from the aim, and two at -1.5 and
  // 1.5. Uncentred, three leave at 0, 3 and 6.
  const float middle = gun._centerProjectiles ? static_cast<float>(volley.count - 1) * 0.5F : 0;
  for (int i = 0; i < volley.count; ++i) {
    const float radians = (aimAngle + (static_cast<float>(i) - middle) * gun._angleBetweenProjectiles) * math::degToRad;
    const Handle<SceneObject> object = _projectilesPools.get(gun._projectileTemplate).get();
    _inFlight.emplace_back(arena, volley, object, Vector2(std::cos(radians), std::sin(radians)));
    playAt(_inFlight.back().position(), gun._projectileShootSound);
  }
  volley.shooter->animate("attacks");
}

void Projectiles::update(const Arena& arena, float deltaTime) {
  for (std::size_t i = 0; i < _inFlight.size();) {
    if (_inFlight[i].fly(arena, deltaTime)) {
      ++i;
    } else {
      // Must come before erase, which destroys the shot. The next one then moves into place i, so
      // i is not advanced.
      retire(_inFlight[i]);
      _inFlight.erase(_inFlight.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void Projectiles::endAll() {
  for (const Projectile& projectile : _inFlight) retire(projectile);
  _inFlight.clear();
}

void Projectiles::retire(const Projectile& projectile) {
  const Gun& gun = *projectile.volley().gun;
  playAt(projectile.sceneObject()->position(), gun._projectileLandParticleSystem);
  _projectilesPools.get(gun._projectileTemplate).release(projectile.sceneObject());
}

}  // namespace brisk::topdown
