/*
 * Sets up the three gates of a row from three upgrade types, in order. They share one tracker, so
 * disposing it through the gate that is taken removes the other two as well.
 */
#include "Code/Tank/Upgrades/UpgradeGates3.h"

#include "Code/Tank/TankSettings.h"
#include "Engine/Assets/Register.h"

namespace brisk::tank {
namespace {

// Handed to `upgradeName` as the fallback for a type without a name.
const std::string missingName = "???";

}  // namespace

REGISTER_KIND(Component, UpgradeGates3);

UpgradeGates3::Init::Init(Handle<UpgradeGates3> backing, const std::array<UpgradeType, 3>& types,
                          const Physics2DInstance& physics, const IDisposableTracker& tracker,
                          const TankSettings& settings)
    : upgrade1(backing->_upgrade1, types[0], physics, tracker, settings.upgradeName(types[0], missingName)),
      upgrade2(backing->_upgrade2, types[1], physics, tracker, settings.upgradeName(types[1], missingName)),
      upgrade3(backing->_upgrade3, types[2], physics, tracker, settings.upgradeName(types[2], missingName)) {}

}  // namespace brisk::tank
