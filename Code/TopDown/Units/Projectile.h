#pragma once

#include "Code/TopDown/Units/Gun.h"

namespace brisk {
class IPhysics2DBoxColliderData;
}

namespace brisk::topdown {

struct Arena;

/// One shot in flight.
class Projectile {
 public:
  /// Sends `object` off from the shooter along `direction`, which has length 1.
  Projectile(const Arena& arena, Volley volley, Handle<SceneObject> object, Vector2 direction);

  Handle<SceneObject> sceneObject() const { return _object; }
  const Volley& volley() const { return _volley; }
  Vector2 position() const { return _position; }
  Vector2 direction() const { return _direction; }

  /// One frame of flight. Answers whether it flies on; if not, it has done its damage.
  bool fly(const Arena& arena, float deltaTime);

 private:
  enum class Flight : bool { Ends, GoesOn };

  Flight flyLobbed(const Arena& arena, float progress);
  Flight flyStraight(const Arena& arena, float deltaTime);
  Flight hitTest(const Arena& arena, Vector2 previousPosition);
  bool hitsAtMuzzle(const Arena& arena) const;
  /// Answers whether `hit` is an enemy that stops this shot.
  bool strikes(const Arena& arena, const IPhysics2DBoxColliderData& hit) const;
  void ricochetOff(Vector2 tileCenter);
  bool hitsPlayerDirectly(const Arena& arena) const;
  void blast(const Arena& arena) const;
  bool hasBlast() const { return _volley.gun->_aoeRadius > 0; }
  void show(float progress) const;

  Volley _volley;
  Handle<SceneObject> _object;
  Vector2 _origin;
  Vector2 _position;
  Vector2 _direction;
  float _startTime;
  /// How long the height curve takes, and a lobbed shot to land.
  float _duration;
  int _ricochetsLeft;
  bool _isAtMuzzle = true;
};

}  // namespace brisk::topdown
