/*
 * Fits a callback into an authored timeline as a single element of no length, created by the
 * subclass and kept by the base.
 */
#pragma once

#include <cstdint>

#include "Code/Lib/Vornet/Version1/SerializedTweenTimelineElement.h"
#include "Engine/Assets/EventList.h"

namespace brisk {

class SerializedTweenCallback : public SerializedTweenTimelineElement {
 public:
  enum class InvokeOn : std::uint8_t { Both, Forward, Backward };

  static bool shouldInvoke(InvokeOn invokeOn, bool playingForwards);

  /// Made on first use and kept.
  TweenElementPtr callback();
  // An entry placed after a callback with no offset therefore starts at the callback's own time.
  float duration() final { return 0; }
  std::vector<TweenElementPtr> elements() final { return {callback()}; }
  // A timeline already built still holds the old element; only the next `callback()` makes a new
  // one.
  void invalidate() final { _callback = nullptr; }

 protected:
  virtual TweenElementPtr createCallback() const = 0;

 private:
  TweenElementPtr _callback;
};

class Callback_EngineEvent final : public SerializedTweenCallback {
 public:
  std::string toString() const override;

 private:
  TweenElementPtr createCallback() const override;

  InvokeOn _invokeOn = InvokeOn::Both;
  EventList _onEvent;
  AUTHORED_FIELDS(_invokeOn, _onEvent);
};

}  // namespace brisk
