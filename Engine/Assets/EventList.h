#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Assets/AuthoredValue.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Something that content may ask a component to do. Define one at namespace scope:
///
///     const ComponentAction play{"play", &ParticleSystem::play};
///
/// The method takes nothing or one plain value. `setActive` and `setEnabled` are built in.
class ComponentAction {
 public:
  using Call = std::function<void(Component&)>;

  template <class T, class Result, class... Argument>
  ComponentAction(std::string_view name, Result (T::*method)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1);
    add({name, sizeof...(Argument) == 1, [](Component* component) { return dynamic_cast<T*>(component) != nullptr; },
         [method]([[maybe_unused]] const ContentValue& argument) -> Call {
           return [method, ... value = argument.as<std::decay_t<Argument>>()](Component& component) {
             (static_cast<T&>(component).*method)(value...);
           };
         }});
  }

 private:
  friend class EventList;

  struct Definition {
    std::string_view name;
    bool takesArgument;
    bool (*isOfferedBy)(Component*);
    std::function<Call(const ContentValue& argument)> bind;
  };

  static void add(Definition definition);
  static std::vector<Definition>& all();
};

/// Actions chosen in content and invoked in order: `[{target: Lamp, action: setActive, argument: true}]`.
class EventList {
 public:
  /// A target that no longer exists is passed over.
  void invoke() const;
  bool empty() const { return _entries.empty(); }

 private:
  friend struct AuthoredValue<EventList>;

  struct Entry {
    Handle<EngineObject> target;
    std::function<void(EngineObject&)> call;
  };

  static Entry loadEntry(const ContentValue& content);

  std::vector<Entry> _entries;
};

template <>
struct AuthoredValue<EventList> {
  static void load(EventList& list, const ContentValue& content);
  static void copy(const EventList& from, EventList& to, const Remap& remap);
  /// By their targets: two copies of one list call the same actions.
  static bool equals(const EventList& mine, const EventList& theirs, const Remap& pairs);
};

}  // namespace brisk
