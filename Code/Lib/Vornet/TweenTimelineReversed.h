/*
 * Keeps no clock of its own: each time is subtracted from the length and passed to the wrapped
 * timeline, so whoever else holds that timeline sees it move.
 */
#pragma once

#include <utility>

#include "Code/Lib/Vornet/ITweenTimeline.h"

namespace brisk {

/// Another timeline, mirrored in time.
class TweenTimelineReversed final : public ITweenTimeline {
 public:
  explicit TweenTimelineReversed(TimelinePtr original) : _original(std::move(original)) {}

  const TimelinePtr& original() const { return _original; }
  float duration() const override { return _original->duration(); }
  // A mirror of a timeline standing at 0 reads as fully played.
  float timePassed() const override { return duration() - _original->timePassed(); }
  void setTimePassed(float time, bool applyEffectsForRelativeTweens) override {
    _original->setTimePassed(duration() - time, applyEffectsForRelativeTweens);
  }
  void setRelativeTimePassed(const TweenMove& move) override {
    // In a timeline 2 s long, a forward move from 0 to 0.5 becomes a backward one from 2 to 1.5.
    _original->setRelativeTimePassed(move.mirroredIn(duration()));
  }
  void applyStateAt(float time) override { _original->applyStateAt(duration() - time); }

 private:
  TimelinePtr _original;
};

/// Reversing twice gives the very timeline back.
inline TimelinePtr reversed(const TimelinePtr& timeline) {
  if (const auto* mirror = dynamic_cast<const TweenTimelineReversed*>(timeline.get())) return mirror->original();
  return std::make_shared<TweenTimelineReversed>(timeline);
}

}  // namespace brisk
