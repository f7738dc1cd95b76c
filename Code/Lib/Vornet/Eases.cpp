/*
 * Computes easing curves as plain functions of progress, with no state between calls. Most in-out
 * curves squeeze the in curve into the first half and the out curve into the second, so that the
 * halves meet at 0.5. The punch is the exception: it builds a list of swings once, and the
 * returned ease walks that list on each call.
 */
#include "Code/Lib/Vornet/Eases.h"

#include <algorithm>
#include <vector>

namespace brisk::Eases {
namespace {

// The sine of 13 quarter turns is 1, so `elasticIn` ends at 1 and `elasticOut` starts at 0.
// Another phase would make the tween jump at its ends.
constexpr float elasticPhase = 20.420353f;  // 13 quarter turns

float cube(float x) { return x * x * x; }
float fourth(float x) { return cube(x) * x; }
float fifth(float x) { return fourth(x) * x; }

struct Swing {
  float duration = 0;
  float from = 0;
  float to = 0;
};

// Durations grow as 1, 2, 3 and so on, then are scaled to a sum of 1. Four swings with an
// elasticity of 0.5 last 0.1, 0.2, 0.3 and 0.4 and end at 1, -0.5, 0.75 and 0. `count` must be at
// least 1, for `front` and `back`.
std::vector<Swing> punchSwings(int count, float elasticity) {
  std::vector<Swing> swings(static_cast<std::size_t>(count));
  const auto parts = static_cast<float>(count);
  float total = 0;
  for (std::size_t i = 0; i < swings.size(); ++i) {
    swings[i].duration = static_cast<float>(i + 1) / parts;
    total += swings[i].duration;
  }
  for (Swing& swing : swings) swing.duration *= 1 / total;

  swings.front().to = 1;
  float amplitude = 1;
  for (std::size_t i = 1; i < swings.size(); ++i) {
    swings[i].from = swings[i - 1].to;
    swings[i].to = i % 2 == 1 ? -elasticity * amplitude : amplitude;
    amplitude -= 1 / parts;
  }
  // Overrides the target from the loop, so that the punch ends at rest for odd and even counts
  // alike.
  swings.back().to = 0;
  return swings;
}

}  // namespace

float linear(float p) { return p; }

float quadIn(float p) { return p * p; }
float quadOut(float p) { return (2 - p) * p; }
float quadInOut(float p) { return p < 0.5f ? 2 * p * p : (4 - 2 * p) * p - 1; }

float cubicIn(float p) { return cube(p); }
float cubicOut(float p) { return cube(p - 1) + 1; }
float cubicInOut(float p) { return p < 0.5f ? 4 * cube(p) : 4 * cube(p - 1) + 1; }

float quartIn(float p) { return fourth(p); }
// An even power of `p - 1` is not negative, so it is subtracted here, where the cubic and quintic
// curves add theirs.
float quartOut(float p) { return 1 - fourth(p - 1); }
float quartInOut(float p) { return p < 0.5f ? 8 * fourth(p) : 1 - 8 * fourth(p - 1); }

float quintIn(float p) { return fifth(p); }
float quintOut(float p) { return fifth(p - 1) + 1; }
float quintInOut(float p) { return p < 0.5f ? 16 * fifth(p) : 16 * fifth(p - 1) + 1; }

float sineIn(float p) { return std::sin((p - 1) * halfPi) + 1; }
float sineOut(float p) { return std::sin(p * halfPi); }
float sineInOut(float p) { return (1 - std::cos(p * math::pi)) * 0.5f; }

float circularIn(float p) { return 1 - std::sqrt(1 - p * p); }
float circularOut(float p) { return std::sqrt((2 - p) * p); }
float circularInOut(float p) {
  return p < 0.5f ? circularIn(2 * p) * 0.5f : (std::sqrt((2 * p - 1) * (3 - 2 * p)) + 1) * 0.5f;
}

// The power alone would give 2^-10, about 0.001, at 0, so the end is set exactly. `expoOut` does
// the same at 1.
float expoIn(float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); }
float expoOut(float p) { return p == 1 ? 1 : 1 - std::exp2(-10 * p); }
float expoInOut(float p) {
  if (p == 0 || p == 1) return p;
  return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : 1 - 0.5f * std::exp2(10 - 20 * p);
}

// The elastic, back and bounce curves differ from the textbook ones on purpose: the animations are tuned to them.

float elasticIn(float p) { return std::sin(elasticPhase * p) * std::exp2(10 * (p - 1)); }
float elasticOut(float p) { return std::sin(-elasticPhase * (p + 1)) * std::exp2(-10 * p) + 1; }
float elasticInOut(float p) {
  if (p < 0.5f) return 0.5f * elasticIn(2 * p);
  const float a = 2 * p - 1;
  return (std::sin(-elasticPhase * (a + 1)) * std::exp2(-10 * a) + 2) * 0.5f;
}

// Dips below 0 before it rises: at 0.5 it is 0.125 - 0.5 = -0.375. `backOut` mirrors this and
// overshoots to 1.375.
float backIn(float p) { return cube(p) - p * std::sin(p * math::pi); }
float backOut(float p) { return 1 - backIn(1 - p); }
float backInOut(float p) { return p < 0.5f ? backIn(2 * p) * 0.5f : (1 - backIn(2 - 2 * p)) * 0.5f + 0.5f; }

float bounceIn(float p) { return 1 - bounceOut(1 - p); }
// Four parabolas that meet at 1 where p is 4/11, 8/11 and 0.9, so a changed coefficient opens a
// jump there. The second dips to 0.7, the later ones less.
float bounceOut(float p) {
  if (p < 4.f / 11) return 121 * p * p / 16;
  if (p < 8.f / 11) return 9.075f * p * p - 9.9f * p + 3.4f;
  if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
  return 10.8f * p * p - 20.52f * p + 10.72f;
}
float bounceInOut(float p) { return p < 0.5f ? bounceIn(2 * p) * 0.5f : bounceOut(2 * p - 1) * 0.5f + 0.5f; }

Ease punch(int vibrato, float elasticity) {
  return [swings = punchSwings(std::max(vibrato, 2), math::clamp01(elasticity))](float p) {
    std::size_t i = 0;
    // Stops at the last swing even if p is still larger, so rounding in the summed durations
    // cannot run past the list. With durations 0.1, 0.2, 0.3 and 0.4, a p of 0.35 ends up 0.05
    // into the third swing.
    for (; i + 1 < swings.size() && p > swings[i].duration; ++i) p -= swings[i].duration;
    return math::lerp(swings[i].from, swings[i].to, quadOut(p / swings[i].duration));
  };
}

}  // namespace brisk::Eases
