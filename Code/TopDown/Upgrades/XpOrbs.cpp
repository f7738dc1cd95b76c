/*
 * Scatters pooled orbs around a spot and draws them to the player by a tenth of the remaining way
 * per call, handing back those that arrive.
 */
#include "Code/TopDown/Upgrades/XpOrbs.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

constexpr float scatter = 0.5F;
constexpr float lift = 0.03F;
constexpr float shareFlownEachFrame = 0.1F;
constexpr float pickUpDistance = 0.1F;

}  // namespace

void XpOrbs::drop(float value, Vector3 position) {
  const Handle<SceneObject> orb = _pool.get();
  const float x = Random::range(-scatter, scatter);
  const float z = Random::range(-scatter, scatter);
  orb->setPosition(position + Vector3(x, lift, z));
  orb->setLocalEulerAngles({0, Random::range(0.F, 360.F), 0});
  orb->setActive(true);
  _orbs.push_back({orb, value});
}

float XpOrbs::flyTo(Vector3 player) {
  float collected = 0;
  std::erase_if(_orbs, [&](const Orb& orb) {
    const Vector3 position = orb.object->position();
    orb.object->setPosition(lerp(position, player, shareFlownEachFrame));
    // Measures from where the orb was before this move: one at 0.11 from a standing player moves
    // to about 0.099 and is collected on the next call.
    if (distance(position, player) >= pickUpDistance) return false;
    _pool.release(orb.object);
    collected += orb.value;
    return true;
  });
  return collected;
}

}  // namespace brisk::topdown
