#include "Code/Frame/DamageNumbers.h"

#include <algorithm>

#include "Code/Frame/DamageNumberVisual.h"
#include "Engine/Assets/Instantiate.h"

namespace brisk {

using Number = Handle<DamageNumberVisual>;

constexpr size_t mostKept = 10000;

DamageNumbers::DamageNumbers(Number original, Handle<SceneObject> parent)
    : _pool(std::make_shared<Pool>([original, parent] { return instantiate(original, parent); },
                                   [](Number number) { number->owner().setActive(true); },
                                   [](Number number) { number->owner().setActive(false); })) {}

void DamageNumbers::spawn(float value, Vector3 position, Option<Color> colorOverride) {
  _pool->get()->init(value, position, colorOverride, _maxValueSeen).subscribe([pool = _pool](Number faded) {
    if (pool->idleCount() < mostKept) {
      pool->release(faded);
    } else {
      faded->owner().destroy();
    }
  });
}

void DamageNumbers::raiseMaxValueSeen(float value) { _maxValueSeen = std::max(_maxValueSeen, value); }

}  // namespace brisk
