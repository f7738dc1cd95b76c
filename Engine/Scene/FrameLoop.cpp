/*
 * Runs one frame in a fixed order, from clock and input through physics, `onFrame`, routines and
 * `onLateFrame` to drawing, destruction and unloading. Newcomers are started before each physics
 * step, before `onFrame` and before the effects, so that components brought to life along the way
 * join in.
 */
#include "Engine/Scene/FrameLoop.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Scene/ComponentLifecycle.h"
#include "Engine/Scene/Destruction.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

double unsteppedSeconds = 0;
const LoadTimeReset reset{"FrameLoop", [] { unsteppedSeconds = 0; }, ResetOrder::Engine};

void runPhysicsSteps() {
  // Carries the remainder over to the next frame. With a fixed step of 0.02 s, a frame of 0.05 s
  // runs two steps and keeps 0.01 s; a shorter frame may run none.
  for (unsteppedSeconds += Clock::deltaTime(); unsteppedSeconds >= Clock::fixedDeltaTime;
       unsteppedSeconds -= Clock::fixedDeltaTime) {
    ComponentLifecycle::startNewcomers();
    Clock::setInPhysicsStep(true);
    ComponentLifecycle::runPhysicsStep();
    FrameHook::run(FramePhase::PhysicsStep);
    Clock::setInPhysicsStep(false);
  }
}

}  // namespace

bool FrameLoop::step(float realDeltaSeconds, const std::function<void()>& draw) {
  if (Scene::awaitsBuilding()) {
    Scene::build();
    FrameHook::run(FramePhase::Commit);
    return false;
  }
  Clock::advance(realDeltaSeconds);
  EngineLog::deliverPending();
  FrameHook::run(FramePhase::Input);

  ComponentLifecycle::startNewcomers();
  runPhysicsSteps();
  FrameHook::run(FramePhase::PointerEvents);

  ComponentLifecycle::startNewcomers();
  ComponentLifecycle::runFrame();
  RoutineScheduler::resumeDue();
  FrameHook::run(FramePhase::Animation);
  ComponentLifecycle::runLateFrame();

  ComponentLifecycle::startNewcomers();
  FrameHook::run(FramePhase::Effects);
  FrameHook::run(FramePhase::Layout);
  if (draw) guarded({}, draw);

  // After drawing, so what was deferred during the frame is still in its picture.
  Destruction::finishFrame();
  Scene::unloadIfRequested();
  FrameHook::run(FramePhase::Commit);
  return true;
}

}  // namespace brisk
