#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/Guarded.h"

namespace brisk {

enum class ListenerId : std::uint32_t { None };

/// The event of a widget that holds a value. Listeners live as long as the widget unless they are removed. One may add
/// or remove any while it runs; what it throws is logged.
template <class Value>
class ValueChangeSource {
 public:
  ListenerId onValueChanged(std::function<void(Value)> listener) {
    const auto id = static_cast<ListenerId>(++_added);
    _listeners.push_back({id, std::move(listener)});
    return id;
  }

  void removeListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& listener) { return listener.id == id; });
  }

 protected:
  void notifyValueChanged(Value value) {
    for (const Listener& listener : std::vector<Listener>(_listeners)) {
      if (isListening(listener.id)) guarded({}, [&] { listener.call(value); });
    }
  }

 private:
  struct Listener {
    ListenerId id;
    std::function<void(Value)> call;
  };

  bool isListening(ListenerId id) const {
    return std::any_of(_listeners.begin(), _listeners.end(), [id](const Listener& each) { return each.id == id; });
  }

  std::vector<Listener> _listeners;
  std::uint32_t _added = 0;
};

}  // namespace brisk
