#pragma once

#include <functional>
#include <utility>

#include "Code/Lib/Vornet/TweenTimelineElement.h"

namespace brisk {

/// An element without length that calls a function whenever the time passes it.
class TweenCallback final : public TweenTimelineElement {
 public:
  struct Event {
    bool playingForwards = true;

    bool operator==(const Event&) const = default;
  };
  using Action = std::function<void(Event)>;

  explicit TweenCallback(Action callback) : _callback(std::move(callback)) {}

  static TweenElementPtr a(Action callback) { return std::make_shared<TweenCallback>(std::move(callback)); }
  /// Runs `action` only when it is passed forwards.
  static TweenElementPtr forwards(std::function<void()> action) {
    return a([action = std::move(action)](Event event) {
      if (event.playingForwards) action();
    });
  }

  float duration() const override { return 0; }
  void setRelativeTimePassed(const TweenMove& move) override { _callback({move.playingForwards}); }
  IApplyStateAt* asApplyStateAt() override { return nullptr; }

 private:
  Action _callback;
};

}  // namespace brisk
