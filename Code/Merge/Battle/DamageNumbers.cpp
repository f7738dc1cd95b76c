/*
 * Builds the function that shows a damage number: it takes a visual from a pool, starts it, and
 * returns it to the pool once it has faded.
 */
#include "Code/Merge/Battle/DamageNumbers.h"

#include <algorithm>
#include <memory>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/ObjectPool.h"

namespace brisk::merge {

DamageNumbers::DamageNumbers(Handle<DamageNumberVisual> original, Handle<SceneObject> parent) {
  using Number = Handle<DamageNumberVisual>;
  // The spawner and the fade callbacks share ownership, so the pool lasts as long as either needs
  // it.
  const auto pool = std::make_shared<ObjectPool<Number>>([original, parent] { return instantiate(original, parent); },
                                                         [](Number number) { number->owner().setActive(true); },
                                                         [](Number number) { number->owner().setActive(false); });
  _spawner = [pool, largest = _maxValueSeen](float value, Vector3 position, Option<Color> color) {
    pool->get()->init(value, position, color, largest.value()).subscribe([pool](Number faded) {
      pool->release(faded);
    });
  };
}

// The maximum starts at 1 and never shrinks: after 5, a 3 leaves it at 5.
void DamageNumbers::expect(float value) const { _maxValueSeen.set(std::max(_maxValueSeen.value(), value)); }

}  // namespace brisk::merge
