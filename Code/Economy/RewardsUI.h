#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Code/Economy/IReward.h"
#include "Code/Lib/Reactive/ITracker.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class SingleRewardUI;

/// The overlay on which granted rewards pop up one by one, stay for a moment and fly away together.
class RewardsUI : public Component {
 public:
  /// Shows what `Currencies` announces, until `tracker` ends, which must be no later than this component does.
  void init(const ITracker& tracker, const RewardLooks& looks);

  void onFrame() override;

 private:
  void enqueue(const RewardList& rewards, const ITracker& tracker);
  Routine showSequence();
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

  std::deque<IReward> _queue;
  std::shared_ptr<const RewardLooks> _looks;
  int _runningSequences = 0;
};

}  // namespace brisk
