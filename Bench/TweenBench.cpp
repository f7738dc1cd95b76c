/*
 * Compares two ways to advance 10,000 looping float tweens by one frame: timelines driven by the
 * frame loop, and a bare loop over an array. Both use the same easing, duration and frame length,
 * and write one float per tween.
 */
#include <vector>

#include "Bench/Allocations.h"
#include "Code/Lib/Vornet/TweenManagerExts.h"
#include "Code/Lib/Vornet/TweenTimeline.h"
#include "Code/Lib/Vornet/Tweeners.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/FrameLoop.h"

namespace brisk {
namespace {

constexpr std::size_t tweenCount = 10'000;
// Must divide `tweenCount`, since the inner loop below does not check for the end of `values`.
// Here it makes 100 timelines.
constexpr std::size_t tweensPerTimeline = 100;
constexpr float tweenSeconds = 10;
constexpr float frameSeconds = 1.f / 60;

void ours(benchmark::State& state) {
  // Must not be resized while the tweens run, because each keeps a pointer to its element.
  std::vector<float> values(tweenCount);
  Application::start();
  for (std::size_t first = 0; first < tweenCount; first += tweensPerTimeline) {
    TweenTimeline::Builder builder;
    for (std::size_t i = first; i < first + tweensPerTimeline; ++i) {
      builder.insert(0, Tweeners::tweenFloat(0, 1, Eases::quadIn, tweenSeconds,
                                             [target = &values[i]](float value) { *target = value; }));
    }
    managed(builder.build(), TweenManagerLifetime::unbounded(), {.looping = TweenLoop::forever()})->play();
  }
  measureSteadyState(state, [] { FrameLoop::step(frameSeconds); });
  Application::quit();
}
BENCHMARK(ours)->Name("tween/ours");

struct PlainTween {
  float start = 0;
  float end = 1;
  float duration = tweenSeconds;
  float time = 0;
  float (*ease)(float) = Eases::quadIn;
  float* target = nullptr;
};

void plain(benchmark::State& state) {
  std::vector<float> values(tweenCount);
  std::vector<PlainTween> tweens(tweenCount);
  for (std::size_t i = 0; i < tweenCount; ++i) tweens[i].target = &values[i];
  measureSteadyState(state, [&] {
    for (PlainTween& tween : tweens) {
      tween.time += frameSeconds;
      // Subtracting keeps the overshoot: a time of 10.01 goes on from 0.01.
      if (tween.time > tween.duration) tween.time -= tween.duration;
      *tween.target = tween.start + (tween.end - tween.start) * tween.ease(tween.time / tween.duration);
    }
    // Makes the compiler treat the written values as read, so that it cannot drop the work.
    benchmark::ClobberMemory();
  });
}
BENCHMARK(plain)->Name("tween/plain");

}  // namespace
}  // namespace brisk
