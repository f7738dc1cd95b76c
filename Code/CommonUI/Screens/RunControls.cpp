/*
 * Turns button clicks into changes of the shared game state and shows a steering hint to an idle
 * player. Pausing and resuming set the state and keep its mode. Giving up asks for a scene reload,
 * for which preparation begins at a pause or a death.
 */
#include "Code/CommonUI/Screens/RunControls.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Register.h"
#include "Engine/Assets/ReloadPreparation.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

using State = ICommonGameState;

constexpr float idleSecondsBeforeHint = 2;

template <class From, class To>
void switchOnClick(Handle<UIButton> button, const CommonUIContext& context) {
  button->onClick().subscribe(context.tracker(), [state = context.state()] {
    // A click in any state but `From` is ignored, and the new state takes over the mode of the old
    // one.
    if (const auto from = state.value().as<From>()) state.set(To{from->mode});
  });
}

IRxVal<bool> isIdle(const IRxVal<float>& lastTouch) {
  // Recomputed on each update, since time passes without an event, and at each touch. With the
  // last touch at 10 s, the result is false at 12 s and true just after.
  return ASync::instance().onUpdate().joinDiscard(lastTouch.asObservable()).toRxVal([lastTouch] {
    return Clock::time() - lastTouch.value() > idleSecondsBeforeHint;
  });
}

}  // namespace

REGISTER_KIND(Component, RunControls);

void RunControls::setup(const CommonUIContext& context) {
  switchOnClick<State::Playing, State::Paused>(_pauseButton, context);
  switchOnClick<State::Paused, State::Playing>(_unpauseButton, context);
  for (const Handle<UIButton> button : _restartButtons) {
    button->onClick().subscribe(context.tracker(), [] { Scene::requestReload(); });
  }
  // The screens that hold these buttons stay up for a while, as the one that ends a level does: the copies that a
  // reload takes are made meanwhile.
  context.state().subscribe(context.tracker(), [](const State& state) {
    if (!state.is<State::Paused, State::Dead>()) return;
    if (ReloadPreparation* preparation = ReloadPreparation::ofThisRun()) preparation->begin();
  });
  showSteeringHint(context);
}

void RunControls::showSteeringHint(const CommonUIContext& context) {
  const IRxVal<bool> isNeeded = context.state().flatMap([context](const State& state) {
    const InitData& mode = context.initData();
    // Outside `Playing` a constant takes the place of the idle check, so a pause takes the hint
    // away at once, however long the player has been idle.
    return mode.showHorizontalMovementTutorial && state.is<State::Playing>() ? isIdle(mode.lastTimeScreenWasTouchedRx)
                                                                             : RxVal::a(false);
  });
  isNeeded.subscribe(context.tracker(), [this](bool needed) { _stateBoolTutorial.SetInstant(needed); });
}

}  // namespace brisk
