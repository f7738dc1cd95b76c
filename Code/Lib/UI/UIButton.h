#pragma once

#include <functional>

#include "Code/Lib/Reactive/IRxVal.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/Reactive/Subject.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace brisk {

// Kept as is: logs' stack traces are matched on these PascalCase method names.
/// The button of every screen: a look for each state, a stream of clicks, and the feedback that content gives a click.
class UIButton final : public Component,
                       public PressHandler,
                       public HoverHandler,
                       public ClickHandler,
                       public Pressable {
 public:
  /// The button never enters `AlternativePressed` by itself.
  enum class State { Normal, Highlighted, Pressed, Disabled, Alternative, AlternativeHighlighted, AlternativePressed };
  /// A look that the owner forces. A disabled button ignores clicks.
  enum class StateOverride { Alternative, Disabled };
  using StateVal = IRxVal<Option<StateOverride>>;

  /// What a button does, described by someone who does not own it. The screen that does calls `Apply`.
  class Data {
   public:
    using Setup = std::function<void(UIButton&, const ITracker&)>;

    explicit Data(std::function<void()> onClick);
    Data(std::function<void()> onClick, StateVal stateVal);
    explicit Data(Setup setup) : _setup(std::move(setup)) {}

    /// Disables the button and subscribes to nothing.
    static Data Disabled();

   private:
    friend class UIButton;

    Setup _setup;
  };

  IRxObservable<Nothing> onClick() const { return _onClickSubject; }
  IRxVal<bool> isHovered() const { return _isHovered; }
  State currentState() const { return _currentState; }
  /// The bound override; compare it with your own before you remove it.
  const Option<StateVal>& maybeStateVal() const { return _maybeStateVal; }

  /// Binds an override, which is read once a frame; `None` unbinds. The first binding always resets the look.
  void SetupWithState(const Option<StateVal>& stateValOpt, bool shouldResetVisualState = true);
  void SetupWithState(const StateVal& stateVal, bool shouldResetVisualState = true);
  void SetupWithAlwaysDisabledState(bool shouldResetVisualState = true);
  void SetupWithAlwaysAlternativeState(bool shouldResetVisualState = true);
  void SetupWithNoState(bool shouldResetVisualState = true);
  /// Jumps to a state, and forgets that the pointer is over the button or holds it.
  void ResetTo(State state);
  /// `tracker` owns the subscriptions that the data makes.
  void Apply(const Data& data, const ITracker& tracker) { data._setup(*this, tracker); }

  bool isEnabled() const override { return _currentState != State::Disabled; }
  void onPointerDown(const PointerEvent& /*event*/) override { _isHeld = true; }
  void onPointerUp(const PointerEvent& /*event*/) override { _isHeld = false; }
  void onPointerEnter(const PointerEvent& /*event*/) override { _isHovered.set(true); }
  void onPointerExit(const PointerEvent& /*event*/) override { _isHovered.set(false); }
  void onPointerClick(const PointerEvent& event) override;

  void onCreated() override { ResetToStateOverride(currentOverride()); }
  void onEnabled() override { ResetToStateOverride(currentOverride()); }
  void onFrame() override;
  void onDisabled() override;

 private:
  Option<StateOverride> currentOverride() const;
  State wantedState() const;
  void ResetToStateOverride(Option<StateOverride> forced);
  void forgetPointer();

  StateToggleEnum<State> _states;
  IEffectActions _onClickActions;
  AUTHORED_FIELDS(_states, _onClickActions);

  Option<StateVal> _maybeStateVal;
  Subject<Nothing> _onClickSubject;
  RxRef<bool> _isHovered{false};
  State _currentState = State::Normal;
  bool _isHeld = false;
};

}  // namespace brisk
