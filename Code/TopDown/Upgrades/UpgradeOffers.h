#pragma once

#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Code/TopDown/Upgrades/UpgradeType.h"

namespace brisk::topdown {

class UpgradeData {
 public:
  Handle<Sprite> icon() const { return _icon; }
  /// Without one the offer goes by the name of its `UpgradeType`.
  const Option<TranslationKey>& name() const { return _name; }

 private:
  Handle<Sprite> _icon;
  Option<TranslationKey> _name;
  AUTHORED_FIELDS(_icon, _name);
};

using UpgradesDatas = SerializedDictionary<UpgradeType, UpgradeData>;

/// The player, as far as the offers go.
struct UpgradeCandidate {
  IRxRef<UpgradeCounts> upgradesApplied;
  float healthLeft = 0;
  float maxHealth = 0;
  Closure<void(float)> heal;
};

/// Everything that one upgrade window may draw from. The better an upgrade and the more often taken, the rarer it is.
ReadOnlyList<UpgradeOffer> upgradeOffers(const UpgradesDatas& datas, const UpgradeCandidate& player);

}  // namespace brisk::topdown
