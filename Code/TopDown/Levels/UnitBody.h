#pragma once

#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Code/TopDown/Levels/PlacedCollider.h"

namespace brisk {
class Animator;
class ParticleSystem;
class WorldBar;
class WorldText;
}  // namespace brisk

namespace brisk::topdown {

/// The parts and sounds of a hero or an enemy.
struct UnitBody {
  /// The model, which faces +x and is turned to where the unit walks or aims.
  Handle<SceneObject> _baseTransform;
  Handle<WorldText> _healthLeftText;
  Handle<WorldBar> _healthBarImage;
  /// Shows only while the unit is hurt.
  Handle<SceneObject> _healthBarObject;
  Handle<SingleSoundInfo> _wasDamagedSound;
  Handle<SingleSoundInfo> _diedSound;
  Handle<SingleSoundInfo> _wasHealedSound;
  Handle<ParticleSystem> _diedParticles;
  MaybeCollider _collider;
  /// Hears the triggers "gotHit" and "attacks", and the flags "moving", "dead", "windsUp" and "dashing".
  Handle<Animator> _animator;
  AUTHORED_FIELDS(_baseTransform, mayBeUnset(_healthLeftText), mayBeUnset(_healthBarImage),
                  mayBeUnset(_healthBarObject), mayBeUnset(_wasDamagedSound), mayBeUnset(_diedSound),
                  mayBeUnset(_wasHealedSound), mayBeUnset(_diedParticles), _collider, mayBeUnset(_animator));
};

}  // namespace brisk::topdown
