#pragma once

#include <functional>

#include "Code/CommonUI/CommonUIInit.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"

namespace brisk::tank {

class TankHeartUI;

/// The common screens, with a row of hearts and the boss banner.
class TankUI final : public Component {
 public:
  class Init final : public CommonUI::Init {
   public:
    /// `tankOnScreen` tells where a lost heart leaves from, in pixels, when the tank is in view.
    Init(Handle<TankUI> backing, InitData initData, const IRxVal<bool>& bossVisual, const IRxVal<int>& healthNow,
         const IRxVal<int>& healthMax, std::function<Option<Vector2>()> tankOnScreen);
  };

  Handle<TankHeartUI> heartUITemplate() const { return _heartUITemplate; }

 private:
  Handle<CommonUI> _commonUI;
  StateToggleBool _bossVisual;
  /// Its copies become its siblings.
  Handle<TankHeartUI> _heartUITemplate;
  /// How the boss banner strikes: once for each boss. Shown again in the same fight, after a pause or a hit, the banner
  /// waits where this leaves it.
  Handle<VornetManagerV2> _bossStrike;
  AUTHORED_FIELDS(_commonUI, _bossVisual, _heartUITemplate, _bossStrike);
};

}  // namespace brisk::tank
