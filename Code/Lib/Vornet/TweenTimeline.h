#pragma once

#include <vector>

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Vornet/ITweenTimeline.h"
#include "Code/Lib/Vornet/TweenCallback.h"

namespace brisk {

/// Elements on a time axis. A move plays all that it spans, in start order forwards and in reverse backwards, so each
/// ends in its exact end state however large the step. What stands exactly at the current time is played once per
/// crossing: again only after the direction has changed.
class TweenTimeline final : public ITweenTimeline {
 public:
  struct Effect {
    float startsAt;
    float endsAt;
    float duration;
    TweenElementPtr element;

    float relativize(float timePassed) const { return timePassed - startsAt; }
  };

  class Builder {
   public:
    float totalDuration() const { return _totalDuration; }
    void setTotalDuration(float seconds) { _totalDuration = seconds; }

    Builder& insert(float at, TweenElementPtr element);
    Builder& insert(float at, TweenCallback::Action callback);
    Builder& insert(float at, TweenElementPtr element, float& elementEndsAt);
    /// Answers the time at which the element ends.
    float insert2(float at, TweenElementPtr element);

    Builder& append(TweenElementPtr element);
    Builder& append(TweenCallback::Action callback);
    Builder& append(TweenElementPtr element, float& elementEndsAt);
    Builder& append(const Option<TweenElementPtr>& maybeElement);
    float append2(TweenElementPtr element);
    Builder& appendDelay(float delaySeconds);

    /// The builder stays usable.
    std::shared_ptr<TweenTimeline> build() const;

   private:
    float _totalDuration = 0;
    std::vector<Effect> _effects;
  };

  static Builder builder() { return {}; }
  static Builder singleBuilder(TweenElementPtr element) { return builder().append(std::move(element)); }
  static Builder parallel(const std::vector<TweenElementPtr>& elements) { return withGrowingDelay(elements, 0); }
  static Builder sequential(const std::vector<TweenElementPtr>& elements);
  static Builder withGrowingDelay(const std::vector<TweenElementPtr>& elements, float delayBetweenEach);
  static std::shared_ptr<TweenTimeline> single(TweenElementPtr element, float delay = 0);
  static std::shared_ptr<TweenTimeline> empty() { return builder().build(); }

  const std::vector<Effect>& effects() const { return _effects; }
  float duration() const override { return _duration; }
  float timePassed() const override { return _timePassed; }
  void setTimePassed(float time, bool applyEffectsForRelativeTweens) override;
  void setRelativeTimePassed(const TweenMove& move) override;
  /// Touches only the elements that contain `time`, and leaves the current time as it is.
  void applyStateAt(float time) override;

 private:
  TweenTimeline(float duration, std::vector<Effect> effects) : _duration(duration), _effects(std::move(effects)) {}

  void moveForwards(TweenMove move) const;
  void moveBackwards(TweenMove move) const;

  float _duration;
  std::vector<Effect> _effects;
  bool _lastDirectionWasForwards = false;
  float _timePassed = 0;
};

}  // namespace brisk
