/*
 * Keeps two blades for each upgrade level, spreads them evenly on a turning circle around the tank
 * and grinds the blocks under them. The number is matched first, since spacing and orbit follow
 * from it. Angles come from the run's time, so no angle is stored between frames.
 */
#include "Code/Tank/Player/Saws.h"

#include <cmath>

#include "Code/Tank/Blocks/BlockField.h"
#include "Code/Tank/Run/RunContext.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"

namespace brisk::tank {
namespace {

constexpr int sawsPerLevel = 2;
constexpr float degreesPerSecond = 250;
constexpr float leastOrbit = 1.2f;
constexpr float sawsPerUnitOfOrbit = 10;
constexpr float height = 0.05f;
constexpr float bladeRadius = 0.3f;

}  // namespace

void Saws::update() {
  matchLevel();
  const auto total = static_cast<float>(count());
  // More blades get a wider circle: 2 orbit at 1.4, 6 at 1.8.
  const float orbit = total / sawsPerUnitOfOrbit + leastOrbit;
  for (std::size_t i = 0; i < _saws.size(); ++i) {
    // Four blades sit 90 degrees apart. Without blades the loop is skipped, so nothing is divided
    // by zero.
    const float angle = (_run.time * degreesPerSecond + 360 / total * static_cast<float>(i)) * math::degToRad;
    const Vector3 position = _run.tankPosition() + Vector3(orbit * std::sin(angle), height, orbit * std::cos(angle));
    _saws[i]->setPosition(position);
    grindAt(position.xz());
  }
}

void Saws::matchLevel() {
  const int wanted = sawsPerLevel * static_cast<int>(_run.levels.sawsCount);
  while (count() < wanted) _saws.push_back(instantiate(_run.backing._sawTemplate, _run.dfg().roadTr));
  for (; count() > wanted; _saws.pop_back()) _saws.back()->destroy();
}

void Saws::grindAt(Vector2 point) const {
  _blocks.forEachInCircle(point, bladeRadius, [this](SimpleBlock::Init& block) {
    // Scaled by the frame's time, so the damage counts per second.
    _blocks.damage(block, Clock::deltaTime() * _run.firepower().sawDamage());
    Feedback::keepPlaying(_run.backing._sawHitSound, block.position());
  });
}

}  // namespace brisk::tank
