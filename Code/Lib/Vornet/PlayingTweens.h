#pragma once

#include <memory>
#include <vector>

namespace brisk {

class TweenManager;

/// The managers that play on one clock, in the order in which they came. They may come and go in the middle of a run:
/// a newcomer waits for the next run, and one that has left is not advanced again.
class PlayingTweens {
 public:
  /// With `showState` the timeline's current state is applied first. A manager that fails in that is logged and
  /// stopped.
  void add(TweenManager& manager, bool showState);
  void remove(const TweenManager& manager);
  void runOn(float deltaTime);

 private:
  struct Entry {
    std::shared_ptr<TweenManager> manager;
    /// The entry stays until the end of a run, so that no slot moves while the run walks them.
    bool leaving = false;
  };

  Entry* find(const TweenManager& manager);
  static bool advance(TweenManager& manager, float deltaTime);
  void sweep();

  std::vector<Entry> _entries;
  std::vector<std::shared_ptr<TweenManager>> _swept;
};

}  // namespace brisk
