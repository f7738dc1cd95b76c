#pragma once

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/Sounds/IEffectAction.h"

namespace brisk {

class UIButton;

/// Offers to go on from the last checkpoint for a rewarded ad.
class DeadScreen final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;

 private:
  void watchAdToRevive(const CommonUIContext& context, const ITracker& clickTracker);

  Handle<UIButton> _watchAdToReviveButton;
  IEffectActions _onRevived;
  AUTHORED_FIELDS(_watchAdToReviveButton, _onRevived);

  RxRef<bool> _isWatching{false};
  int _totalRevives = 0;
};

}  // namespace brisk
