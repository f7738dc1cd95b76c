#pragma once

#include <memory>

namespace brisk {

/// One move of an element's own time, in seconds since its start.
struct TweenMove {
  /// Lies outside the element when the move began before or after it.
  float previousTimePassed = 0;
  float timePassed = 0;
  bool playingForwards = true;
  /// False leaves relative tweens with the offset that they have added so far.
  bool applyEffectsForRelativeTweens = true;
  /// The move goes on beyond the element.
  bool exitTween = false;
  /// The move is a part of putting a whole timeline to its start or end.
  bool isReset = false;

  /// The same move as seen from the other end of something `duration` long.
  TweenMove mirroredIn(float duration) const {
    TweenMove mirrored = *this;
    mirrored.previousTimePassed = duration - previousTimePassed;
    mirrored.timePassed = duration - timePassed;
    mirrored.playingForwards = !playingForwards;
    return mirrored;
  }
};

class IApplyStateAt {
 public:
  /// Shows the state at `time` without side effects such as callbacks.
  virtual void applyStateAt(float time) = 0;

 protected:
  ~IApplyStateAt() = default;
};

/// Anything that can stand on a timeline: a tweener, a callback, another timeline.
class TweenTimelineElement {
 public:
  virtual ~TweenTimelineElement() = default;

  virtual float duration() const = 0;
  virtual void setRelativeTimePassed(const TweenMove& move) = 0;
  /// Null for an element that has no state to show.
  virtual IApplyStateAt* asApplyStateAt() = 0;
};

using TweenElementPtr = std::shared_ptr<TweenTimelineElement>;

}  // namespace brisk
