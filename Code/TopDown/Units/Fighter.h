#pragma once

#include <string_view>

#include "Code/Lib/Reactive/RxRef.h"
#include "Code/TopDown/Levels/UnitBody.h"

namespace brisk::topdown {

struct Arena;

/// A live hero or enemy: where it stands, its health, and how it shows both.
class Fighter : public PlacedCollider {
 public:
  Handle<SceneObject> sceneObject() const { return _object; }
  /// On the ground.
  Vector2 position() const;
  void setPosition(Vector2 position) const;

  /// A whole number from the first hit on.
  float healthLeft() const { return _healthLeftRx.value(); }
  float maxHealth() const { return _maxHealth.value(); }
  /// A negative value heals.
  void damage(float value);

  void animate(std::string_view trigger) const;
  void animate(std::string_view flag, bool isSet) const;

 protected:
  /// Its collider and its health bar work until `lifetime` ends, which must be before it is freed.
  Fighter(Handle<SceneObject> object, UnitBody body, Arena& arena, IRxVal<float> maxHealth, const ITracker& lifetime);

  Arena& arena() const { return _arena; }
  const UnitBody& body() const { return _body; }
  void setHealth(float health) const { _healthLeftRx.set(health); }
  void face(Vector2 direction) const;
  void applyAccumulatedDamage();

 private:
  virtual void onKilled() {}

  void actualDamage(float value);
  void showHealth(float health, float most) const;

  Handle<SceneObject> _object;
  UnitBody _body;
  Arena& _arena;
  IRxVal<float> _maxHealth;
  RxRef<float> _healthLeftRx;
  float _accumulatedDamage = 0;
};

}  // namespace brisk::topdown
