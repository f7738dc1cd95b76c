/*
 * Registers the damage readout, a button for each upgrade type, the invincibility switch and the
 * gun override. The entries get the run's main tracker and hold references to the run, the
 * upgrades and the spawner, which must live as long as the entries do. The switches write straight
 * into the run's own values, so the game sees a change at its next read.
 */
#include "Code/Tank/Run/ConsoleEntries.h"

#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Lib/Functional/Exts/Strings.h"
#include "Code/Tank/Blocks/RowSpawner.h"
#include "Code/Tank/Run/RunContext.h"
#include "Code/Tank/Upgrades/Upgrades.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::tank {
namespace {

// Gives None for a number outside the enum. This relies on the guns being numbered from 0 without
// gaps.
Option<GunTypeUpgradeType> gunNumbered(int number) {
  const bool exists = number >= 0 && number < static_cast<int>(enumValues<GunTypeUpgradeType>().size());
  return Some::opt(exists, static_cast<GunTypeUpgradeType>(number));
}

void registerWeaponOverride(DevConsole& console, RunContext& run) {
  using Gun = GunTypeUpgradeType;
  const auto show = [](Handle<TextLabel> label, Gun gun) { label->setText(format("gun: {0}", toText(gun))); };
  // Steps from None to gun 0 and on; after the last gun comes None again.
  const auto next = [](const Option<Gun>& gun) { return gunNumbered(gun ? static_cast<int>(*gun) + 1 : 0); };
  const auto read = [](const std::string& text) {
    // Text that is no number, or the number of no gun, reads as the rifle.
    return Exts::parseInt(text).flatMap(gunNumbered).getOrElse(Gun::Rifle);
  };
  // The number is what gets written, so reordering the enum would change what a saved choice
  // means.
  const auto write = [](Gun gun) { return std::to_string(static_cast<int>(gun)); };
  console.registerOverlayAndToggleWithPrefVal(
      "weapon", show, [&run] { return run.levels.gunType; }, true, run.mainTracker(), next, read, write,
      [&run](Gun gun) { run.levels.gunType = gun; }, true);
}

}  // namespace

void registerConsoleEntries(DevConsole& console, RunContext& run, Upgrades& upgrades, const RowSpawner& rows) {
  const ITracker& tracker = run.mainTracker();
  console.registerOverlayAndToggleWithPrefVal(
      "DPS", [](Handle<TextLabel> label, float dps) { label->setText(format("DPS: {0:0.0}", dps)); },
      [&rows] { return rows.dpsNow(); }, true, tracker, false);

  for (const UpgradeType type : enumValues<UpgradeType>()) {
    // Takes the same way as driving through a gate. The type is captured by value, as the loop's
    // variable is gone when the button is pressed.
    console.registerButton(
        format("Get upgrade '{0}'", toText(type)), [&upgrades, type] { upgrades.upgrade(type); }, tracker);
  }

  const IRxRef<bool> invincibility = run.invincibility;
  console.registerOverlayAndToggle(
      "invincibility", invincibility, [invincibility] { invincibility.set(!invincibility.value()); },
      [](Handle<TextLabel> label, bool isOn) { label->setText(format("invincibility: {0}", isOn)); },
      [invincibility] { return invincibility.value(); }, true, tracker, false);

  registerWeaponOverride(console, run);
}

}  // namespace brisk::tank
