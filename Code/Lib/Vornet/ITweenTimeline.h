#pragma once

#include "Code/Lib/Vornet/TweenTimelineElement.h"

namespace brisk {

/// An element that keeps a time of its own, within 0..duration.
class ITweenTimeline : public TweenTimelineElement, public IApplyStateAt {
 public:
  virtual float timePassed() const = 0;
  /// Plays everything between the current time and `time`, which is clamped.
  virtual void setTimePassed(float time, bool applyEffectsForRelativeTweens) = 0;
  IApplyStateAt* asApplyStateAt() final { return this; }

  void setTimePassedToStart() { setTimePassed(0, true); }
  void setTimePassedToEnd() { setTimePassed(duration(), true); }
  void setTimePassedPercentage(float percentage) { setTimePassed(duration() * percentage, true); }
  void update(float deltaTime) {
    if (deltaTime != 0) setTimePassed(timePassed() + deltaTime, true);
  }

  bool isAtZero() const { return timePassed() == 0; }
  bool isAtDuration() const { return timePassed() == duration(); }
  void applyAtStart() { applyStateAt(0); }
  void applyAtEnd() { applyStateAt(duration()); }

  /// These pass over every element, wherever the time stands. Callbacks fire; relative tweens keep their offsets.
  void resetAllElementsToStart() { reset(duration(), 0, false); }
  void resetAllElementsToEnd() { reset(0, duration(), true); }

 private:
  void reset(float from, float to, bool forwards) {
    setRelativeTimePassed({.previousTimePassed = from,
                           .timePassed = to,
                           .playingForwards = forwards,
                           .applyEffectsForRelativeTweens = false,
                           .isReset = true});
  }
};

using TimelinePtr = std::shared_ptr<ITweenTimeline>;

}  // namespace brisk
