/*
 * Each spawn takes a number from the pool, starts it and hands it to the component that keeps the
 * numbers apart; once the number's future reports that it has faded, the number goes back to the
 * pool or is destroyed.
 */
#include "Code/Frame/DamageNumbers.h"

#include <algorithm>

#include "Code/Frame/DamageNumberVisual.h"
#include "Code/Frame/DamageNumbersApart.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

using Number = Handle<DamageNumberVisual>;

constexpr size_t mostKept = 10000;

DamageNumbers::DamageNumbers(Number original, Handle<SceneObject> parent)
    : _pool(std::make_shared<Pool>([original, parent] { return instantiate(original, parent); },
                                   [](Number number) { number->owner().setActive(true); },
                                   [](Number number) { number->owner().setActive(false); })),
      _apart(SceneObject::create("Numbers apart", parent)->addComponent<DamageNumbersApart>()) {}

void DamageNumbers::spawn(float value, Vector3 position, Option<Color> colorOverride) {
  const Number number = _pool->get();
  // The callback holds the pool itself and not `this`, so a number that fades after this object is
  // gone still has a pool to return to.
  number->init(value, position, colorOverride, _maxValueSeen).subscribe([pool = _pool](Number faded) {
    if (pool->idleCount() < mostKept) {
      pool->release(faded);
    } else {
      faded->owner().destroy();
    }
  });
  if (_apart) _apart->add(number, number->owner().position());
}

void DamageNumbers::raiseMaxValueSeen(float value) { _maxValueSeen = std::max(_maxValueSeen, value); }

}  // namespace brisk
