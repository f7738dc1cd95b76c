/*
 * Turns a move of the timeline into at most one `invoke`, judged by direction and reset flag
 * alone. The times in the move are not read, so whether it passes this callback is for the caller
 * to decide.
 */
#pragma once

#include <cstdint>

#include "Code/Lib/Vornet/Serialization/ISerializedTweenTimelineElementBase.h"

namespace brisk {

/// An authored action that happens when the time passes it in the chosen direction.
class CallbackBase : public ISerializedTweenTimelineCallback {
 public:
  enum class InvokeOn : std::uint8_t { Forward, Backward, Both };

  float duration() const final { return 0; }
  void trySetDuration(float /*duration*/) final {}
  IApplyStateAt* asApplyStateAt() final { return nullptr; }

  void setRelativeTimePassed(const TweenMove& move) final {
    // A reset that is let through still obeys the direction: one to the start runs backwards and
    // so skips a `Forward` callback.
    if (move.isReset && !shouldInvokeOnReset()) return;
    const InvokeOn direction = move.playingForwards ? InvokeOn::Forward : InvokeOn::Backward;
    if (_invokeOn == direction || _invokeOn == InvokeOn::Both) invoke();
  }

 protected:
  virtual bool shouldInvokeOnReset() const { return true; }
  virtual void invoke() const = 0;

 private:
  InvokeOn _invokeOn = InvokeOn::Forward;
  AUTHORED_FIELDS(_invokeOn);
};

}  // namespace brisk
