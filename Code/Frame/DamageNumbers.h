#pragma once

#include <memory>

#include "Code/Lib/Functional/Option.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class DamageNumberVisual;
class DamageNumbersApart;
class SceneObject;

/// A mode's floating numbers, which come from a pool and go back when they have faded. On the screen, no two cover
/// each other.
class DamageNumbers {
 public:
  DamageNumbers(Handle<DamageNumberVisual> original, Handle<SceneObject> parent);

  void spawn(float value, Vector3 position, Option<Color> colorOverride = None);
  /// Numbers are sized by their share of the largest value so far, such as the greatest health.
  void raiseMaxValueSeen(float value);

 private:
  using Pool = ObjectPool<Handle<DamageNumberVisual>>;

  /// Shared with the futures of the numbers that show.
  std::shared_ptr<Pool> _pool;
  float _maxValueSeen = 1;
  Handle<DamageNumbersApart> _apart;
};

}  // namespace brisk
