/*
 * Holds the game's time in one static state that moves only in `advance`; between two calls the
 * getters keep giving the same time. Scaled and unscaled time are summed side by side from the
 * same limited delta.
 */
#include "Engine/Core/Clock.h"

#include <time.h>

#include <cmath>

namespace brisk {
namespace {

struct ClockState {
  double time = 0;
  double unscaledTime = 0;
  float deltaTime = Clock::fixedDeltaTime;
  float unscaledDeltaTime = Clock::fixedDeltaTime;
  float timeScale = 1;
  int frameCount = 0;
  bool inPhysicsStep = false;
};
constinit ClockState state;
// Kept outside `state`, so that `reset` can clear everything else at once.
double timeOfEarlierRuns = 0;

}  // namespace

float Clock::time() { return static_cast<float>(state.time); }
float Clock::unscaledTime() { return static_cast<float>(state.unscaledTime); }
double Clock::preciseTime() { return state.time; }
double Clock::preciseUnscaledTime() { return state.unscaledTime; }
double Clock::uptime() { return timeOfEarlierRuns + state.unscaledTime; }
float Clock::deltaTime() { return state.inPhysicsStep ? fixedDeltaTime : state.deltaTime; }
float Clock::unscaledDeltaTime() { return state.unscaledDeltaTime; }
int Clock::frameCount() { return state.frameCount; }

double Clock::processorMs() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}
float Clock::timeScale() { return state.timeScale; }
// `fmax` passes over a NaN, so that too becomes 0.
void Clock::setTimeScale(float scale) { state.timeScale = std::fmax(scale, 0.f); }

void Clock::advance(float realDelta) {
  // A stall of 3 s counts as 0.1 s; at a time scale of 0.5, `time` then moves by 0.05.
  state.unscaledDeltaTime = std::fmin(std::fmax(realDelta, minDeltaTime), maxDeltaTime);
  state.deltaTime = state.unscaledDeltaTime * state.timeScale;
  state.unscaledTime += state.unscaledDeltaTime;
  state.time += state.deltaTime;
  ++state.frameCount;
}

bool Clock::inPhysicsStep() { return state.inPhysicsStep; }
void Clock::setInPhysicsStep(bool inStep) { state.inPhysicsStep = inStep; }

void Clock::reset() {
  // Has to come before the state is cleared: with 40 s from earlier runs and 15 s in this one it
  // stores 55, and `uptime` goes on from there. Clearing also puts the time scale back to 1.
  timeOfEarlierRuns = uptime();
  state = {};
}

}  // namespace brisk
