/*
 * Turns a clip's progress into an offset from the rest pose. Each track finds its place in the
 * wave, reads the height there from its curve or wave, and adds its weighted motion to the offset,
 * so several tracks can share one.
 */
#include "Engine/Render/MotionClip.h"

#include "Engine/Assets/ContentCheck.h"

namespace brisk {
namespace {

float heightOf(MotionTrack::Wave wave, float t) {
  using Wave = MotionTrack::Wave;
  constexpr float kickPeak = 0.15f;
  const float left = 1 - t;
  switch (wave) {
    case Wave::Sway:
      return std::sin(2 * math::pi * t);
    case Wave::Hop:
      return 4 * t * left;
    case Wave::Pulse:
      return math::smoothStep(0, 1, math::pingPong(2 * t, 1));
    case Wave::Kick:
      // Both halves give 1 at the peak, so the rise and the slower fall meet without a jump.
      return t < kickPeak ? t / kickPeak : math::smoothStep(0, 1, left / (1 - kickPeak));
    case Wave::Settle:
      return 1 - left * left * left;
    case Wave::Shake:
      return std::sin(6 * math::pi * t) * left;
    case Wave::Ramp:
      break;
  }
  return t;
}

}  // namespace

void MotionTrack::addTo(MotionOffset& offset, float progress, float weight) const {
  // With 2 cycles, a progress of 0.625 gives 1.25 waves and t = 0.25, while a progress of 1 gives
  // 2 waves and t = 1. Zero and negative values wrap upward instead: -0.25 becomes 0.75.
  const float waves = progress * cycles + phase;
  // The end of a wave must not wrap to its start, or a clip could not stay at its end.
  const float t = waves > 0 ? waves - std::ceil(waves) + 1 : math::repeat(waves, 1);
  const float amount = (curve ? curve->evaluate(t) : heightOf(wave, t)) * weight;
  offset.move += move * amount;
  offset.turn += turn * amount;
  offset.grow += grow * amount;
  offset.flash += flash * amount;
}

void MotionClip::check(ContentCheck& check) const {
  check.require(duration > 0, "a clip's duration must be above 0");
  check.require(trigger.empty() || flag.empty(), "a clip has a trigger or a flag, not both");
}

}  // namespace brisk
