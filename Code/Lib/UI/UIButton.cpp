/*
 * Derives a button's visual state from the pointer and an optional reactive override. `onFrame`
 * works out the wanted state anew and hands it to `_states`, so a change of input shows at the
 * next frame. The setup methods end in the one that stores the override, which may first reset the
 * visuals at once. Clicks do not wait for a frame: they are tested against the override's present
 * value, then go to the subject and after it to the actions.
 */
#include "Code/Lib/UI/UIButton.h"

#include "Code/Lib/Reactive/Reactive.h"
#include "Engine/Assets/Register.h"

namespace brisk {
namespace {

UIButton::StateVal always(Option<UIButton::StateOverride> forced) { return RxVal::a(forced); }

}  // namespace

REGISTER_KIND(Component, UIButton);

UIButton::Data::Data(std::function<void()> onClick)
    : _setup([onClick = std::move(onClick)](UIButton& button, const ITracker& tracker) {
        // The subscription is tied to the tracker, not to this `Data`.
        button.onClick().subscribe(tracker, onClick);
      }) {}

UIButton::Data::Data(std::function<void()> onClick, StateVal stateVal)
    : _setup([click = Data(std::move(onClick)), stateVal = std::move(stateVal)](UIButton& button,
                                                                                const ITracker& tracker) {
        button.SetupWithState(stateVal);
        button.Apply(click, tracker);
      }) {}

UIButton::Data UIButton::Data::Disabled() {
  return Data([](UIButton& button, const ITracker& /*tracker*/) { button.SetupWithAlwaysDisabledState(); });
}

void UIButton::SetupWithState(const Option<StateVal>& stateValOpt, bool shouldResetVisualState) {
  // Resets on request, or when no state value was stored before. Otherwise the new override
  // reaches the visuals through `onFrame`. None drops the override without a reset.
  if (stateValOpt && (shouldResetVisualState || !_maybeStateVal)) ResetToStateOverride(stateValOpt->value());
  _maybeStateVal = stateValOpt;
}

void UIButton::SetupWithState(const StateVal& stateVal, bool shouldResetVisualState) {
  SetupWithState(Some::a(stateVal), shouldResetVisualState);
}

void UIButton::SetupWithAlwaysDisabledState(bool shouldResetVisualState) {
  SetupWithState(always(Some::a(StateOverride::Disabled)), shouldResetVisualState);
}

void UIButton::SetupWithAlwaysAlternativeState(bool shouldResetVisualState) {
  SetupWithState(always(Some::a(StateOverride::Alternative)), shouldResetVisualState);
}

// Stores a state value that holds None, not an absent one, so the reset can run and a later setup
// counts as a replacement.
void UIButton::SetupWithNoState(bool shouldResetVisualState) { SetupWithState(always(None), shouldResetVisualState); }

void UIButton::ResetTo(State state) {
  _currentState = state;
  _states.SetInstant(state);
  // A hover that was kept would bring the highlight back at the next frame.
  forgetPointer();
}

void UIButton::onPointerClick(const PointerEvent& /*event*/) {
  // The override is read afresh: with two fingers, a second click can come before the frame that shows it.
  if (!isEnabled() || currentOverride() == Some::a(StateOverride::Disabled)) return;
  _onClickSubject.push(nothing);
  _onClickActions.invoke();
}

void UIButton::onFrame() {
  _currentState = wantedState();
  // A press shows at once, while other states go through a transition. `update` below runs for
  // both.
  if (_currentState == State::Pressed) {
    _states.SetInstant(_currentState);
  } else {
    _states.DoTransitionManualUpdate(_currentState);
  }
  _states.update();
}

void UIButton::onDisabled() {
  // Without this, a hover or hold from before would still count once the button is enabled again.
  forgetPointer();
  _currentState = State::Disabled;
}

Option<UIButton::StateOverride> UIButton::currentOverride() const {
  // A missing state value and one that holds None both give None.
  return _maybeStateVal.flatMap([](const StateVal& stateVal) { return stateVal.value(); });
}

UIButton::State UIButton::wantedState() const {
  const bool hovered = _isHovered.value();
  // The override outranks the pointer. An alternative button has no pressed state: held or not, it
  // is AlternativeHighlighted while hovered.
  if (const Option<StateOverride> forced = currentOverride()) {
    if (*forced == StateOverride::Disabled) return State::Disabled;
    return hovered ? State::AlternativeHighlighted : State::Alternative;
  }
  if (!hovered) return State::Normal;
  // A hold counts only together with a hover, so a held pointer that is off the button gives
  // Normal.
  return _isHeld ? State::Pressed : State::Highlighted;
}

void UIButton::ResetToStateOverride(Option<StateOverride> forced) {
  if (forced) {
    // Without an override, the branches below only take out the pointer's share: Pressed becomes
    // Normal, AlternativeHighlighted becomes Alternative. Normal, Alternative and Disabled are
    // left for `onFrame` to settle.
    ResetTo(*forced == StateOverride::Disabled ? State::Disabled : State::Alternative);
  } else if (_currentState == State::Highlighted || _currentState == State::Pressed) {
    ResetTo(State::Normal);
  } else if (_currentState == State::AlternativeHighlighted) {
    ResetTo(State::Alternative);
  }
}

void UIButton::forgetPointer() {
  _isHeld = false;
  _isHovered.set(false);
}

}  // namespace brisk
