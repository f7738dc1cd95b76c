/*
 * Turns the state names that content writes as keys into one value for each state. `add` gathers
 * the entries before the states are known; `takeValues` or `takeFlags` later matches them to the
 * states and empties the store. Results follow the order of `states`, not the serialized indices,
 * so callers must pair them by position.
 */
#include "Code/Lib/UI/Toggles/StateKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace brisk::StateToggleElement {
namespace {

std::size_t positionOf(std::string_view name, ToggleStates states, const ContentValue& at) {
  std::vector<std::string_view> names;
  for (const ToggleState& state : states) {
    if (state.displayName == name) return names.size();
    names.push_back(state.displayName);
  }
  // `fail` must not return, as there is no position to answer with.
  at.fail(fmt::format("\"{}\" is no state; the states are {}", name, fmt::join(names, ", ")));
}

/// The positions in `states` of "A|B" or of [A, B].
std::vector<std::size_t> positionsOf(const ContentValue& names, ToggleStates states) {
  std::vector<std::size_t> positions;
  for (const ContentValue& item : names.isList() ? names.items() : std::vector{names}) {
    const std::string_view text = item.text();
    // The `<=` makes an empty last part count as a name: "A|" looks up "A" and then "", instead of
    // ignoring the stray bar.
    for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
      end = std::min(text.find('|', start), text.size());
      positions.push_back(positionOf(text.substr(start, end - start), states, item));
    }
  }
  return positions;
}

}  // namespace

bool StateKeys::add(const ContentValue& key, const ContentValue& value) {
  if (key.text().starts_with('_')) return false;
  _entries.push_back({key, value});
  return true;
}

std::vector<ContentValue> StateKeys::takeValues(ToggleStates states, const ContentValue& element) {
  std::vector<std::optional<ContentValue>> named(states.size());
  std::optional<ContentValue> otherwise;
  for (const ContentEntry& entry : std::exchange(_entries, {})) {
    if (entry.key.isWord("default")) {
      otherwise = entry.value;
      continue;
    }
    for (const std::size_t position : positionsOf(entry.key, states)) {
      // Only named keys can clash. `default` is kept apart, so a named value wins over it wherever
      // it stands.
      if (named[position]) entry.key.fail(fmt::format("{} has two values", states[position].displayName));
      named[position] = entry.value;
    }
  }

  std::vector<ContentValue> values;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::optional<ContentValue>& value = named[i] ? named[i] : otherwise;
    if (!value) element.fail(fmt::format("{} has no value: give it one, or a default", states[i].displayName));
    values.push_back(*value);
  }
  return values;
}

std::vector<bool> StateKeys::takeFlags(ToggleStates states, const ContentValue& element) {
  std::vector<bool> flags;
  // The short form holds only for a lone `on` or `off`; beside another key, either word is looked
  // up as a state's name.
  if (_entries.size() == 1 && (_entries[0].key.isWord("on") || _entries[0].key.isWord("off"))) {
    const ContentEntry listing = std::exchange(_entries, {}).front();
    const bool whenListed = listing.key.isWord("on");
    flags.assign(states.size(), !whenListed);
    // With states Yes and No, `on: Yes` starts from false, false and gives true, false; `off: Yes`
    // starts from true, true and gives false, true.
    for (const std::size_t position : positionsOf(listing.value, states)) flags[position] = whenListed;
  } else {
    for (const ContentValue& value : takeValues(states, element)) flags.push_back(value.boolean());
  }
  return flags;
}

}  // namespace brisk::StateToggleElement
