/*
 * Keeps the timeline element of an authored callback and lets its event through only in the chosen
 * play direction.
 */
#include "Code/Lib/Vornet/Version1/SerializedTweenCallback.h"

#include <stdexcept>

#include "Code/Lib/Vornet/TweenCallback.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"

namespace brisk {

REGISTER_KIND(Component, Callback_EngineEvent);

bool SerializedTweenCallback::shouldInvoke(InvokeOn invokeOn, bool playingForwards) {
  switch (invokeOn) {
    case InvokeOn::Both:
      return true;
    case InvokeOn::Forward:
      return playingForwards;
    case InvokeOn::Backward:
      return !playingForwards;
  }
  // Reached only when the stored number matches no enumerator.
  throw std::invalid_argument(format("Unknown value for {0}: {1}", "InvokeOn", static_cast<int>(invokeOn)));
}

TweenElementPtr SerializedTweenCallback::callback() {
  if (!_callback) _callback = createCallback();
  return _callback;
}

std::string Callback_EngineEvent::toString() const { return format("Engine Event @ {0}", enumName(_invokeOn)); }

TweenElementPtr Callback_EngineEvent::createCallback() const {
  // Captures copies of the fields, not `this`, so the element needs no component when it runs, but
  // a field changed later takes effect only after `invalidate()` and a new `callback()`.
  return TweenCallback::a([invokeOn = _invokeOn, onEvent = _onEvent](TweenCallback::Event event) {
    if (shouldInvoke(invokeOn, event.playingForwards)) onEvent.invoke();
  });
}

}  // namespace brisk
