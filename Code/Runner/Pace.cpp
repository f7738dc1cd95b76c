/*
 * Keeps the clock of play and derives speed, jump height and pushes from it. `tick` moves the
 * clock first, then `advance` sets the speed and applies the pushes that are still running. Jumps
 * and pushes store times of this clock, so both last longer when play is interrupted.
 */
#include "Code/Runner/Pace.h"

#include <algorithm>

#include "Code/Economy/Quantities.h"
#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Engine/Core/Clock.h"

namespace brisk::runner {
namespace {

constexpr float jumpHeight = 3;
constexpr float jumpSpeed = 8;
constexpr float pushSeconds = 1;

// What it takes to get one unit a second faster.
constexpr float endlessDistancePerSpeed = 100;
constexpr float levelDistancePerSpeed = 200;
constexpr float levelsPerSpeed = 30;

}  // namespace

Pace::Pace(const Ref<float>& cameraSpeed, Closure<void(float)> addToDistanceTraveled)
    : _cameraSpeed(cameraSpeed),
      _addToDistanceTraveled(std::move(addToDistanceTraveled)),
      _cameraSpeedInitial(cameraSpeed.value()) {}

bool Pace::isPushedForward() const {
  return std::any_of(_pushes.begin(), _pushes.end(), [](const Push& push) { return push.distance > 0; });
}

void Pace::tick(bool isPlaying) {
  if (isPlaying) _time += Clock::deltaTime();
  // At these constants a full rise or landing takes 3 / 8 = 0.375 seconds.
  _jumpBoostValue = math::moveTowards(_jumpBoostValue, isJumping() ? jumpHeight : 0, jumpSpeed * Clock::deltaTime());
}

// At 400 travelled, an endless run gains 4 over the initial speed; level 15 gains 2 for the
// distance and 0.5 for the level.
void Pace::advance(CommonGameMode mode, int level, float traveled) {
  const float speed = mode == CommonGameMode::Endless ? _cameraSpeedInitial + traveled / endlessDistancePerSpeed
                                                      : _cameraSpeedInitial + traveled / levelDistancePerSpeed +
                                                            static_cast<float>(level) / levelsPerSpeed;
  // However many obstacles have slowed the run or sped it up, it goes on forward and stays on the road in sight.
  _cameraSpeed.set(
      std::clamp(speed, static_cast<float>(quantities::Speed::least), static_cast<float>(quantities::Speed::most)));
  // Expired pushes go first, so none is stepped beyond its second.
  std::erase_if(_pushes, [this](const Push& push) { return _time - push.start >= pushSeconds; });
  for (const Push& push : _pushes) step(push);
}

void Pace::bounce(float distance) {
  _pushes.push_back({_time, distance});
  step(_pushes.back());
}

void Pace::step(const Push& push) const {
  // A push of 6 starts at 6 units a second and fades evenly to 0, which adds up to about 3 units.
  _addToDistanceTraveled(Clock::deltaTime() *
                         Exts::remap(_time, push.start, push.start + pushSeconds, push.distance, 0.F));
}

}  // namespace brisk::runner
