#pragma once

// A state toggle makes scene properties follow one value. It is a field of the component that owns it, and content
// gives it its elements (docs/content/pieces.md). The owner asks for a state as often as it likes, since asking for the
// present one does nothing, and calls `update` once a frame if the toggle may animate.

#include <vector>

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/UI/Toggles/IElementBase.h"
#include "Code/Lib/UI/Toggles/PerStateElement.h"
#include "Engine/Assets/AnyKind.h"
#include "Engine/Assets/FieldRef.h"

namespace brisk {

/// A toggle's elements, with the states by whose names content gives their values.
struct ToggleElements {
  ToggleStates states;
  std::vector<AnyKind<StateToggleElement::IElementBase>> list;
};

template <>
struct AuthoredValue<ToggleElements> {
  static void load(ToggleElements& elements, const ContentValue& content);
  static void copy(const ToggleElements& from, ToggleElements& to, const Remap& remap);
  /// By their elements: the states are the owner's own.
  static bool equals(const ToggleElements& mine, const ToggleElements& theirs, const Remap& pairs);
  static void check(ToggleElements& elements, ContentCheck& check);
};

// Kept as is: logs' stack traces are matched on these PascalCase method names.
/// All the work of a toggle, on the indices of its states.
class StateToggleBase : public ReferableField {
 public:
  /// Advances a running transition. False when there is none, or it has just ended.
  bool update();

  /// These two drive the elements and leave the recorded state alone: for a delegating toggle, or a tool's preview.
  void UpdateNested(float percentage, int serializedIndex);
  void RegisterTransitionStart();
  /// For tools: fits every element's values to the states.
  void BeforeDraw();

  ToggleStates states() const { return _elements.states; }
  const std::vector<AnyKind<StateToggleElement::IElementBase>>& elements() const { return _elements.list; }
  /// Calls `visit` with what each element of values of type `Value` holds for each state, such as the sprites it may
  /// show, so that they can be readied before the toggle first needs them.
  template <class Value, class Visit>
  void forEachStateValue(const Visit& visit) const {
    for (const auto& element : elements()) {
      const auto* perState = dynamic_cast<const StateToggleElement::PerStateElement<Value>*>(element.get());
      if (!perState) continue;
      for (const ToggleState& state : states()) {
        const auto index = static_cast<std::size_t>(state.serializedIndex);
        if (index < perState->values().size()) visit(perState->values()[index].value());
      }
    }
  }

 protected:
  explicit StateToggleBase(ToggleStates states) : _elements{states, {}} {}

  Option<int> currentIndex() const { return _currentIndex; }
  void jumpTo(int index);
  void transitionTo(int index);

 private:
  /// A list stands for `_elements`.
  void loadShorthand(const ContentValue& content);
  void check(ContentCheck& check) const;

  /// Seconds of game time.
  float _duration = 0.1f;
  ToggleElements _elements;
  AUTHORED_FIELDS(quantity<quantities::Seconds>(_duration), _elements);

  Option<int> _currentIndex;
  Option<float> _transitionStart;
};

// Kept as is: logs' stack traces are matched on these PascalCase method names.
/// A toggle over a bool or an enum: the index of a state is its number.
template <class E>
class StateToggleOf : public StateToggleBase {
 public:
  static int SerializedIndex(E state) { return static_cast<int>(state); }

  /// The state asked for last, also while the transition to it runs.
  Option<E> currentState() const {
    return currentIndex().map([](int index) { return static_cast<E>(index); });
  }

  /// Does not hurry a transition that is already on its way to `state`.
  void SetInstant(E state) { jumpTo(SerializedIndex(state)); }
  /// Starts from the present look, and shows the first step.
  void DoTransitionManualUpdate(E state) { transitionTo(SerializedIndex(state)); }

 protected:
  using StateToggleBase::StateToggleBase;

  /// The states of a concrete toggle, from its `values` and their `DisplayName`s.
  template <class Toggle>
  static ToggleStates statesOf() {
    static const std::vector<ToggleState> all = [] {
      std::vector<ToggleState> listed;
      for (const E state : Toggle::values()) listed.push_back({Toggle::DisplayName(state), SerializedIndex(state)});
      return listed;
    }();
    return all;
  }
};

}  // namespace brisk
