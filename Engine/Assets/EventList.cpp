/*
 * Turns lists of target, action and argument into calls that are ready to run, and runs them in
 * order. Actions register themselves in one shared table, and loading an entry searches it for an
 * action that a component of the target offers. Names and arguments are settled at load, so
 * mistakes surface there and not when the list is invoked.
 */
#include "Engine/Assets/EventList.h"

#include <algorithm>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

const ComponentAction setEnabled{"setEnabled", &Component::setEnabled};

// The error is placed at the map, since a missing key has no location.
ContentValue required(const ContentValue& map, std::string_view key) {
  const auto value = map.find(key);
  if (!value) map.fail("\"" + std::string(key) + "\" is missing");
  return *value;
}

}  // namespace

void ComponentAction::add(Definition definition) { all().push_back(std::move(definition)); }

std::vector<ComponentAction::Definition>& ComponentAction::all() {
  // Made at first use, because actions are registered by objects at namespace scope, whose order
  // of construction across source files is not fixed.
  static std::vector<Definition> definitions;
  return definitions;
}

void EventList::invoke() const {
  // A copy, because an action may destroy the list's owner.
  for (const Entry& entry : std::vector(_entries)) {
    // Tested just before each call, as an earlier action in the same list may have destroyed this
    // target.
    if (entry.target) entry.call(*entry.target);
  }
}

EventList::Entry EventList::loadEntry(const ContentValue& content) {
  static constexpr std::array<std::string_view, 3> keys{"target", "action", "argument"};
  // Called only for its check: a misspelt key throws, and the position returned is not needed.
  for (const ContentEntry& entry : content.entries()) entry.key.choice(keys);
  const ContentValue target = required(content, "target");
  const ContentValue action = required(content, "action");

  // Handled apart from the table, whose actions act on components, while this one acts on the
  // scene object itself.
  if (action.text() == "setActive") {
    return {target.as<Handle<SceneObject>>(), [active = required(content, "argument").boolean()](EngineObject& object) {
              static_cast<SceneObject&>(object).setActive(active);
            }};
  }
  for (Component* component : References::componentsAt(target.text(), target)) {
    for (const ComponentAction::Definition& definition : ComponentAction::all()) {
      // The first component that offers the action wins; others with the same name are passed
      // over.
      if (definition.name != action.text() || !definition.isOfferedBy(component)) continue;
      if (!definition.takesArgument && content.find("argument")) action.fail("this action takes no argument");
      // An action without an argument still has to be given a value to bind, so it gets the entry
      // itself and never reads it.
      const ComponentAction::Call call =
          definition.bind(definition.takesArgument ? required(content, "argument") : content);
      return {Handle<Component>(component), [call](EngineObject& object) { call(static_cast<Component&>(object)); }};
    }
  }
  action.fail("\"" + target.text() + "\" has no action \"" + action.text() + "\"");
}

void AuthoredValue<EventList>::load(EventList& list, const ContentValue& content) {
  list._entries.clear();
  for (const ContentValue& item : content.items()) list._entries.push_back(EventList::loadEntry(item));
}

void AuthoredValue<EventList>::copy(const EventList& from, EventList& to, const Remap& remap) {
  to = from;
  // Only the target leads to an object of the original; the copied call receives its object at
  // each invocation.
  for (EventList::Entry& entry : to._entries) entry.target = remap(entry.target);
}

bool AuthoredValue<EventList>::equals(const EventList& mine, const EventList& theirs, const Remap& pairs) {
  return std::ranges::equal(
      mine._entries, theirs._entries,
      [&pairs](const EventList::Entry& a, const EventList::Entry& b) { return pairs(a.target) == b.target; });
}

}  // namespace brisk
