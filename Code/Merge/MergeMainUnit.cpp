/*
 * Measures what a unit's attacks are worth once walking or flying is counted, by playing a fixed
 * fight in coarse steps. `calcRealDps` picks the ranged or the melee fight and averages its damage
 * over the whole time, while `dps` is the plain ratio without any travel.
 */
#include "Code/Merge/MergeMainUnit.h"

#include <algorithm>
#include <cmath>

#include "Code/Frame/RegisterUnit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::merge {
namespace {

constexpr float simulatedSeconds = 20;
// At most one attack happens in a step, so shortening the interval below this adds no measured
// damage.
constexpr float step = 0.1666667F;

float rangedDamageDealt(float damage, float attackInterval) {
  float total = 0;
  float lastAttack = 0;
  std::vector<float> distances;
  for (float time = 0; time < simulatedSeconds; time += step) {
    if (time - lastAttack >= attackInterval) {
      // The starting distance follows from the time alone, from 4 up to 7, so equal input gives an
      // equal result: a shot at 3.5 seconds starts 4.5 away.
      distances.push_back(std::fmod(time, 3.F) + 4);
      lastAttack = time;
    }
    for (float& distance : distances) {
      distance -= MergeMainUnit::projectileSpeed * step;
      // Shots still in flight when the time runs out count for nothing.
      if (distance <= 0) total += damage;
    }
    std::erase_if(distances, [](float distance) { return distance <= 0; });
  }
  return total;
}

float meleeDamageDealt(float damage, float attackInterval) {
  // The distance runs on below 0 while the unit fights, and this far down its target counts as beaten.
  constexpr float targetBeaten = -4;
  float total = 0;
  float lastAttack = 0;
  float distance = 5;
  for (float time = 0; time < simulatedSeconds; time += step) {
    if (distance <= 0 && time - lastAttack >= attackInterval) {
      total += damage;
      lastAttack = time;
    }
    distance -= MergeMainUnit::meleeMoveSpeed * step;
    if (distance <= targetBeaten) distance = std::fmod(time, 2.F) + 0.5F;
  }
  return total;
}

}  // namespace

REGISTER_KIND(Component, MergeMainUnit);

float MergeMainUnit::calcRealDps(float damage, float attackInterval, bool isProjectile) {
  return (isProjectile ? rangedDamageDealt(damage, attackInterval) : meleeDamageDealt(damage, attackInterval)) /
         simulatedSeconds;
}

float MergeMainUnit::dps() const {
  // Keeps an interval of 0, the field's default, from dividing by zero.
  constexpr float shortestInterval = 0.001F;
  return _damage / std::max(_attackInterval, shortestInterval);
}

void MergeMainUnit::showHeld() const { _animator->setFlag("held", true); }

}  // namespace brisk::merge
