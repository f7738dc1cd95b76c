#pragma once

// A `Tween` is a value curve. A `Tweener` writes one to a property. A `TweenTimeline` places tweeners and callbacks on
// a time axis. A `TweenManager` plays a timeline, and while it plays the `TweenManagerRunner` holds and advances it.
// Content authors the whole chain in one component, `VornetManagerV2`; code builds it with `Tweeners` and `managed`.

#include <memory>
#include <string>
#include <vector>

#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/Reactive/Subject.h"
#include "Code/Lib/Vornet/ITweenTimeline.h"
#include "Code/Lib/Vornet/TweenCallback.h"
#include "Code/Lib/Vornet/TweenLoop.h"
#include "Code/Lib/Vornet/TweenManagerLifetime.h"
#include "Code/Lib/Vornet/TweenTime.h"

namespace brisk {

/// Where a manager was made, for its error messages.
struct TweenCallSite {
  const char* memberName = "";
  const char* filePath = "";
  int lineNumber = 0;

  /// As a default argument, this is the caller's place.
  static TweenCallSite here(const char* member = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                            int line = __builtin_LINE()) {
    return {member, file, line};
  }
};

/// Plays one timeline. It must be owned by a `std::shared_ptr`; one that is playing needs no owner but the runner.
class TweenManager : public std::enable_shared_from_this<TweenManager> {
 public:
  using Loop = TweenLoop;
  using Event = TweenCallback::Event;

  /// `context` is named in error messages. With a parent component the manager runs only while that exists.
  TweenManager(TimelinePtr timeline, TweenManagerLifetime lifetime, TweenTime time, Loop looping,
               Handle<SceneObject> context = {}, Option<Handle<Component>> maybeParentComponent = None,
               TweenCallSite createdAt = {});

  ITweenTimeline& timeline() const { return *_timeline; }
  TweenTime time() const { return _time; }
  const std::string& context() const { return _context; }
  float timescale() const { return _timescale; }
  void setTimescale(float timescale) { _timescale = timescale; }
  bool forwards() const { return _forwards; }
  void setForwards(bool forwards) { _forwards = forwards; }
  Loop looping() const { return _looping; }
  void setLooping(Loop looping) { _looping = looping; }
  std::uint32_t currentIteration() const { return _currentIteration; }
  bool isPlaying() const { return _isPlaying; }

  IRxVal<bool> isPlayingRx();
  /// True from a start forwards to an end backwards. It follows only while it has subscribers.
  IRxVal<bool> isNotZeroStateRx();
  /// Fires on the first step of a run.
  IRxObservable<Event> onStart();
  /// Fires after the last iteration, with its direction, while `isPlaying` still holds. A handler may play again.
  IRxObservable<Event> onEnd();
  /// These last until `dispose`.
  TweenManager& addOnStartCallback(TweenCallback::Action action);
  TweenManager& addOnEndCallback(TweenCallback::Action action);

  /// Starts from the edge of that direction, also when it is already playing.
  TweenManager& play(bool forwards = true);
  TweenManager& play(float startTime);
  /// Completes with the next end in that direction, also when the caller drops the future. A stop is no end.
  Future<Nothing> playToEnd(bool forwards = true);
  TweenManager& resume();
  TweenManager& resume(bool forwards);
  TweenManager& stop();
  TweenManager& stopAndResetToStart();
  TweenManager& stopAndResetToEnd();
  /// Neither of these starts or stops it.
  TweenManager& reverse();
  TweenManager& rewind(bool applyEffectsForRelativeTweens = false);
  void dispose();

  /// Advances by hand. Answers the message of what the step threw, if it did.
  Option<std::string> update(float deltaTime, bool doLog = true);

 private:
  friend class PlayingTweens;

  bool shouldKeepRunning() const;
  void setPlaying(bool playing);
  void step(float seconds);
  bool isAtEdge(bool farEdge) const;
  void rewindTime(bool applyEffectsForRelativeTweens);
  void beginNextIteration();
  void finishRun();

  TimelinePtr _timeline;
  TweenManagerLifetime _lifetime;
  Option<Handle<Component>> _maybeParentComponent;
  TweenTime _time;
  Loop _looping;
  float _timescale = 1;
  bool _forwards = true;
  bool _isPlaying = false;
  std::uint32_t _currentIteration = 0;
  std::uint32_t _timesResumed = 0;
  /// Where the runner last put it.
  std::size_t _runnerSlot = 0;
  std::string _context;

  // Made on first use: most managers are never watched.
  Option<Subject<Event>> _onStart;
  Option<Subject<Event>> _onEnd;
  Option<RxRef<bool>> _isPlayingRx;
  std::vector<ISubscription> _callbacks;
};

using TweenManagerPtr = std::shared_ptr<TweenManager>;

}  // namespace brisk
