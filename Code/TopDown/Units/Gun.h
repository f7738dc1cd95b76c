#pragma once

#include <memory>

#include "Code/Economy/Quantities.h"
#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Code/Lib/Vornet/Serialization/SerializedEaseV2.h"
#include "Engine/Assets/AuthoredFields.h"

namespace brisk {
class ContentCheck;
class ParticleSystem;
}  // namespace brisk

namespace brisk::topdown {

class Fighter;

/// What the shooters among heroes and enemies have in common.
struct Gun {
  /// Over walls.
  bool _projectilesCanFly = false;
  /// Otherwise a fan begins at the aim and opens to its left.
  bool _centerProjectiles = true;
  float _angleBetweenProjectiles = 3;
  float _attackInterval = 1;
  float _projectileSpeed = 5;
  /// Above 0, a shot hurts by its blast alone, which reaches this far in world units.
  float _aoeRadius = 0;
  int _projectilesCount = 1;
  int _projectileRicochetCount = 0;
  /// Faces +x.
  Handle<SceneObject> _projectileTemplate;
  /// The height above the floor, over the flight.
  SerializedEaseV2 _projectileHeightEase;
  Handle<ParticleSystem> _projectileLandParticleSystem;
  Handle<SingleSoundInfo> _projectileLandSound;
  Handle<SingleSoundInfo> _projectileShootSound;

  /// Refuses more shots a second than a frame can draw, which neither the volley nor the interval shows alone.
  void check(ContentCheck& check) const;

  AUTHORED_FIELDS(_projectilesCanFly, _centerProjectiles, _angleBetweenProjectiles,
                  quantity<quantities::Interval>(_attackInterval), quantity<quantities::Speed>(_projectileSpeed),
                  quantity<quantities::Reach>(_aoeRadius),
                  nonZero(quantity<quantities::SpawnedAtOnce>(_projectilesCount)),
                  quantity<quantities::Count>(_projectileRicochetCount), _projectileTemplate, _projectileHeightEase,
                  mayBeUnset(_projectileLandParticleSystem), mayBeUnset(_projectileLandSound),
                  mayBeUnset(_projectileShootSound));
};

/// One pull of the trigger, upgrades included.
struct Volley {
  enum class Kind { ByPlayer, ByEnemy, Lobbed };

  /// Shared, since shots outlive their shooter.
  std::shared_ptr<const Gun> gun;
  /// In flight it is only compared, never followed.
  const Fighter* shooter;
  Kind kind;
  int count;
  float speed;
  float damage;
  int ricochets;
};

}  // namespace brisk::topdown
