/*
 * Sorts playing managers into five sets, one for each tween time, and advances them from the
 * engine's frame, late frame and physics callbacks. A single shared handle leads to the component,
 * which `instance` makes when there is none. `add` and `remove` both find the set by the manager's
 * own tween time, so that must stay the same while it plays.
 */
#include "Code/Lib/Vornet/TweenManagerRunner.h"

#include <stdexcept>

#include "Code/Lib/Vornet/TweenManager.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

Handle<TweenManagerRunner> current;
const LoadTimeReset resetAtLoad{"TweenManagerRunner", &TweenManagerRunner::reset};

[[noreturn]] void failOnUnknown(TweenTime time) {
  throw std::invalid_argument(format("Unknown tween time {0}", static_cast<int>(time)));
}

}  // namespace

Handle<TweenManagerRunner> TweenManagerRunner::instance() {
  // Also true after `reset`, so the next call makes a fresh runner.
  if (!current) {
    const Handle<SceneObject> object = SceneObject::create("TweenManagerRunner");
    object->keepAcrossLoads();
    current = object->addComponent<TweenManagerRunner>();
  }
  return current;
}

// Unlike `instance`, this never creates one.
bool TweenManagerRunner::hasActiveInstance() { return current.exists(); }

void TweenManagerRunner::reset() { current = {}; }

bool TweenManagerRunner::phaseEqualsTweenTime(EnginePhase phase, TweenTime time) {
  switch (time) {
    case TweenTime::OnUpdate:
    case TweenTime::OnUpdateUnscaled:
      return phase == EnginePhase::Update;
    case TweenTime::OnLateUpdate:
    case TweenTime::OnLateUpdateUnscaled:
      return phase == EnginePhase::LateUpdate;
    case TweenTime::OnFixedUpdate:
      return phase == EnginePhase::FixedUpdate;
  }
  failOnUnknown(time);
}

void TweenManagerRunner::add(TweenManager& manager) {
  // The flag says whether the manager's own phase is the one entered last: false for an `OnUpdate`
  // manager that is added during a late frame.
  lookupSet(manager.time()).add(manager, phaseEqualsTweenTime(_phase, manager.time()));
}

void TweenManagerRunner::remove(const TweenManager& manager) { lookupSet(manager.time()).remove(manager); }

void TweenManagerRunner::onFrame() {
  // Set before the sets run, because a tween's callback may add a manager and `add` reads the
  // phase. It stays until another phase begins.
  _phase = EnginePhase::Update;
  _onUpdate.runOn(Clock::deltaTime());
  _onUpdateUnscaled.runOn(Clock::unscaledDeltaTime());
}

void TweenManagerRunner::onLateFrame() {
  _phase = EnginePhase::LateUpdate;
  _onLateUpdate.runOn(Clock::deltaTime());
  _onLateUpdateUnscaled.runOn(Clock::unscaledDeltaTime());
}

void TweenManagerRunner::onPhysicsStep() {
  _phase = EnginePhase::FixedUpdate;
  _onFixedUpdate.runOn(Clock::fixedDeltaTime);
}

PlayingTweens& TweenManagerRunner::lookupSet(TweenTime time) {
  switch (time) {
    case TweenTime::OnUpdate:
      return _onUpdate;
    case TweenTime::OnUpdateUnscaled:
      return _onUpdateUnscaled;
    case TweenTime::OnLateUpdate:
      return _onLateUpdate;
    case TweenTime::OnLateUpdateUnscaled:
      return _onLateUpdateUnscaled;
    case TweenTime::OnFixedUpdate:
      return _onFixedUpdate;
  }
  failOnUnknown(time);
}

}  // namespace brisk
