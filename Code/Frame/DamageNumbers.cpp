#include "Code/Frame/DamageNumbers.h"

#include <algorithm>

#include "Code/Frame/DamageNumberVisual.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"

namespace brisk {

using Number = Handle<DamageNumberVisual>;

constexpr size_t mostKept = 10000;
/// Numbers this young still rise where a new one would: the new one starts a line above each of them, up to a few.
constexpr float crowdedSeconds = 0.45F;
constexpr int highestLine = 3;
/// In lines of text, across the ground.
constexpr float crowdedReach = 3;
constexpr float lineSpacing = 1.5F;

DamageNumbers::DamageNumbers(Number original, Handle<SceneObject> parent)
    : _pool(std::make_shared<Pool>([original, parent] { return instantiate(original, parent); },
                                   [](Number number) { number->owner().setActive(true); },
                                   [](Number number) { number->owner().setActive(false); })),
      _lineHeight(original->lineHeight()) {}

void DamageNumbers::spawn(float value, Vector3 position, Option<Color> colorOverride) {
  const Vector3 lifted = position + Vector3(0, liftFor(position), 0);
  _pool->get()->init(value, lifted, colorOverride, _maxValueSeen).subscribe([pool = _pool](Number faded) {
    if (pool->idleCount() < mostKept) {
      pool->release(faded);
    } else {
      faded->owner().destroy();
    }
  });
}

float DamageNumbers::liftFor(Vector3 position) {
  const float now = Clock::time();
  while (!_recent.empty() && now - _recent.front().time > crowdedSeconds) _recent.pop_front();
  const float reach = crowdedReach * _lineHeight;
  const auto crowding = std::count_if(_recent.begin(), _recent.end(), [&](const Shown& shown) {
    const Vector3 apart = shown.at - position;
    return apart.x * apart.x + apart.z * apart.z < reach * reach;
  });
  _recent.push_back({position, now});
  return static_cast<float>(crowding % (highestLine + 1)) * lineSpacing * _lineHeight;
}

void DamageNumbers::raiseMaxValueSeen(float value) { _maxValueSeen = std::max(_maxValueSeen, value); }

}  // namespace brisk
