#pragma once

#include <array>

#include "Code/Tank/Upgrades/UpgradeGate.h"

namespace brisk::tank {

struct TankSettings;

/// A row of three gates, of which the tank can take one.
class UpgradeGates3 final : public Component {
 public:
  struct Init {
    Init(Handle<UpgradeGates3> backing, const std::array<UpgradeType, 3>& types, const Physics2DInstance& physics,
         const IDisposableTracker& tracker, const TankSettings& settings);

    UpgradeGate::Init upgrade1;
    UpgradeGate::Init upgrade2;
    UpgradeGate::Init upgrade3;
  };

 private:
  Handle<UpgradeGate> _upgrade1;
  Handle<UpgradeGate> _upgrade2;
  Handle<UpgradeGate> _upgrade3;
  AUTHORED_FIELDS(_upgrade1, _upgrade2, _upgrade3);
};

}  // namespace brisk::tank
