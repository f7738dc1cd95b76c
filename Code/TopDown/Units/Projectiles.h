#pragma once

#include <vector>

#include "Code/Lib/Functional/Containers/Memo.h"
#include "Code/TopDown/SceneObjectPool.h"
#include "Code/TopDown/Units/Projectile.h"

namespace brisk::topdown {

/// Every shot in flight, and the pools of their objects, which end with the run.
class Projectiles {
 public:
  explicit Projectiles(Handle<SceneObject> parent);

  /// Launches a fan around `aim`.
  void fire(const Arena& arena, const Volley& volley, Vector2 aim);
  void update(const Arena& arena, float deltaTime);
  /// Without any damage.
  void endAll();

  const std::vector<Projectile>& inFlight() const { return _inFlight; }

 private:
  void retire(const Projectile& projectile);

  Memo<Handle<SceneObject>, SceneObjectPool> _projectilesPools;
  std::vector<Projectile> _inFlight;
};

}  // namespace brisk::topdown
