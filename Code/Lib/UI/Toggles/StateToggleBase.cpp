/*
 * Drives a toggle's elements from state to state, and loads and checks them as content. A request
 * records the new index; a transition also stores its start time and has the elements note their
 * present look, after which `update` turns the game clock into a fraction until it reaches 1.
 * Every step goes through `UpdateNested`, which delegating toggles call as well.
 */
#include "Code/Lib/UI/Toggles/StateToggleBase.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Math.h"

namespace brisk {
namespace {

using ElementList = AuthoredValue<decltype(ToggleElements::list)>;

bool delegatesBackTo(const StateToggleBase& toggle) {
  std::vector<const StateToggleBase*> reached{&toggle};
  // `reached` grows during the walk, so it is indexed rather than iterated. Toggles already in it
  // are not added again, which ends the walk even when others form a cycle without this one.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const auto& element : reached[i]->elements()) {
      const StateToggleBase* next = element ? element->delegate() : nullptr;
      if (next == &toggle) return true;
      if (next && std::find(reached.begin(), reached.end(), next) == reached.end()) reached.push_back(next);
    }
  }
  return false;
}

void checkCovers(ToggleStates delegated, ToggleStates states, ContentCheck& check) {
  for (const ToggleState& state : states) {
    const auto hasItsIndex = [&](const ToggleState& other) { return other.serializedIndex == state.serializedIndex; };
    // States match by index, not by name: for states 0, 1 and 2, a target with only 0 and 1 fails
    // for 2. Extra states in the target do no harm.
    if (std::none_of(delegated.begin(), delegated.end(), hasItsIndex)) {
      check.fail(fmt::format("the toggle delegated to has no state {} to show for {}", state.serializedIndex,
                             state.displayName));
    }
  }
}

}  // namespace

void AuthoredValue<ToggleElements>::load(ToggleElements& elements, const ContentValue& content) {
  ElementList::load(elements.list, content);
  const std::vector<ContentValue> items = content.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The elements must be loaded first, since that collects the keys which `loadStates` now
    // matches to the states.
    if (elements.list[i]) elements.list[i]->loadStates(elements.states, items[i]);
  }
}

void AuthoredValue<ToggleElements>::copy(const ToggleElements& from, ToggleElements& to, const Remap& remap) {
  ElementList::copy(from.list, to.list, remap);
}

bool AuthoredValue<ToggleElements>::equals(const ToggleElements& mine, const ToggleElements& theirs,
                                           const Remap& pairs) {
  return ElementList::equals(mine.list, theirs.list, pairs);
}

void AuthoredValue<ToggleElements>::check(ToggleElements& elements, ContentCheck& check) {
  ElementList::check(elements.list, check);
}

void StateToggleBase::jumpTo(int index) {
  if (_currentIndex && *_currentIndex == index) return;
  _currentIndex = Some::a(index);
  // Dropping the start time keeps a later `update` from carrying on the transition that this jump
  // replaces.
  _transitionStart = None;
  UpdateNested(1, index);
}

void StateToggleBase::transitionTo(int index) {
  // Asking again for the state under way keeps its start time; otherwise a request in each frame
  // would hold the transition at its beginning.
  if (_currentIndex && *_currentIndex == index) return;
  _currentIndex = Some::a(index);
  _transitionStart = Some::a(Clock::time());
  // This has to precede `update`, whose first step already writes to the properties.
  RegisterTransitionStart();
  update();
}

bool StateToggleBase::update() {
  if (!_transitionStart) return false;
  const float start = *_transitionStart;
  // The last step is exactly 1: late in a long game the clock is too coarse for the quotient to get there.
  const bool isLastStep = Clock::time() >= start + _duration;
  // Cleared before the elements run, so that a transition one of them starts keeps its own start
  // time and makes this call return true.
  if (isLastStep) _transitionStart = None;
  // At 0.025 s into 0.1 s this is 0.25. A duration of 0 makes the first step the last, so nothing
  // is divided by it.
  UpdateNested(isLastStep ? 1 : math::clamp01((Clock::time() - start) / _duration), *_currentIndex);
  return _transitionStart.isSome();
}

void StateToggleBase::UpdateNested(float percentage, int serializedIndex) {
  // An element may wake something that asks for another state, which the remaining elements must not paint over.
  const Option<int> requested = _currentIndex;
  for (const auto& element : _elements.list) {
    if (_currentIndex != requested) return;
    element->Update(percentage, serializedIndex);
  }
}

void StateToggleBase::RegisterTransitionStart() {
  for (const auto& element : _elements.list) element->RegisterTransitionStart();
}

void StateToggleBase::BeforeDraw() {
  for (const auto& element : _elements.list) element->SetValuesCount(states());
}

void StateToggleBase::loadShorthand(const ContentValue& content) { content.loadInto(_elements); }

void StateToggleBase::check(ContentCheck& check) const {
  check.require(!delegatesBackTo(*this), "this toggle delegates to itself, in a cycle");
  for (const auto& element : _elements.list) {
    if (element && element->delegate()) checkCovers(element->delegate()->states(), states(), check);
  }
}

}  // namespace brisk
