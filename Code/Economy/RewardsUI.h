#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Code/Economy/IReward.h"
#include "Code/Economy/Quantities.h"
#include "Code/Lib/Reactive/IRxVal.h"
#include "Code/Lib/Reactive/ITracker.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class SingleRewardUI;

/// The overlay on which granted rewards pop up one by one, stay for a moment and fly away together.
class RewardsUI : public Component {
 public:
  /// Shows what `Currencies` announces, until `tracker` ends, which must be no later than this component does.
  /// `screen` tells the screens apart, and holds none while nothing may pop up, as during a level: what pops up on one
  /// screen leaves with it.
  void init(const ITracker& tracker, const RewardLooks& looks, const IRxVal<Option<int>>& screen);

  void onFrame() override;

 private:
  struct Queued {
    IReward reward;
    /// When it was claimed.
    int frame;
  };

  void enqueue(const RewardList& rewards);
  void startSequence();
  Routine showSequence();
  /// Raises or lowers the number of sequences that want the shade; it shows while there are any.
  void shade(int change);
  /// Forgets the rewards claimed on a screen that has gone.
  void dropLeftBehind();
  Handle<SingleRewardUI> placeItem(std::size_t index) const;

  Handle<SingleRewardUI> _itemTemplate;
  StateToggleBool _onShown;
  IEffectActions _onItemSpawned;
  IEffectActions _flyOut;
  IEffectActions _onStart;
  /// Seconds between two rewards, after the last one, and before the first.
  float _interval = 1;
  float _stayTime = 5;
  float _delayBefore = 1;
  AUTHORED_FIELDS(_itemTemplate, _onShown, _onItemSpawned, _flyOut, _onStart, quantity<quantities::Seconds>(_interval),
                  quantity<quantities::Seconds>(_stayTime), quantity<quantities::Seconds>(_delayBefore));

  std::deque<Queued> _queue;
  std::shared_ptr<const RewardLooks> _looks;
  ITracker _tracker;
  IRxVal<Option<int>> _screen;
  /// Counts the changes of screen, and notes the frame of the last one.
  int _screenChanges = 0;
  int _screenChangedAt = -1;
  /// Sequences that may still show a reward, and those that keep the shade up.
  int _takingSequences = 0;
  int _shadingSequences = 0;
};

}  // namespace brisk
