#pragma once

#include "Code/Lib/Kit/Collision/CallbackParent.h"
#include "Code/Lib/Reactive/IRxVal.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"
#include "Code/Tank/Upgrades/UpgradeType.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class Physics2DBoxCollider;
class Physics2DInstance;
class WorldText;
}  // namespace brisk

namespace brisk::tank {

/// One gate of a row. Driving through it gives its upgrade.
class UpgradeGate final : public Component {
 public:
  /// A gate in play, as collision queries find it.
  class Init final : public ColliderOwner {
   public:
    Init(Handle<UpgradeGate> gate, UpgradeType type, const Physics2DInstance& physics, IDisposableTracker rowTracker,
         const IRxVal<std::string>& name);

    const Handle<UpgradeGate> backing;
    const UpgradeType upgradeType;
    /// Disposing it removes the whole row.
    const IDisposableTracker tracker;
  };

  /// Rasterises, for any distance, every sprite that its states can show, so that a gate that comes into view does not.
  void prepareSprites() const;

 private:
  Handle<WorldText> _text;
  StateToggleEnum<UpgradeType> _upgradeTypeStates;
  Handle<Physics2DBoxCollider> _collider;
  AUTHORED_FIELDS(_text, _upgradeTypeStates, _collider);
};

}  // namespace brisk::tank
