/*
 * Adds developer console entries for a level: one button marks the units of both chains as seen,
 * and four overlays sum health or DPS over the fighters of a side. The entries hang on the level's
 * tracker.
 */
#include "Code/Merge/ConsoleEntries.h"

#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Merge/Level.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::merge {
namespace {

template <class Number>
void showSum(DevConsole& console, const std::string& name, const std::string& caption, const Fighters& side,
             Number (*numberOf)(const MergeMainUnit&), const ITracker& tracker) {
  // The list is captured by reference and summed anew at each call, so the overlay follows
  // arrivals and departures, and the list must outlive it. An empty side gives 0.
  const auto sum = [&side, numberOf] {
    Number total = 0;
    for (const Fighter& fighter : side) total += numberOf(*fighter->backing());
    return total;
  };
  const auto show = [caption](Handle<TextLabel> label, Number total) {
    label->setText(format("{0}: {1:0.0}", caption, static_cast<float>(total)));
  };
  console.registerOverlayAndToggleWithPrefVal(name, show, sum, /*onUpdate=*/true, tracker, /*showValueOnButton=*/true);
}

// Read from the backing unit and not from the fighter's `healthLeft`.
int healthOf(const MergeMainUnit& unit) { return unit.initialHealth(); }

float dpsOf(const MergeMainUnit& unit) { return unit.realDps(); }

}  // namespace

void registerConsoleEntries(const Level& level, const Fighters& allies, const Fighters& enemies) {
  // Marks units as seen only; nothing is placed on the grid.
  const auto unlockAll = [&level] {
    for (const auto unit : level.game.bothChains()) level.markSeen(unit);
  };
  const ITracker tracker = level.dfg().tracker;
  tracker.track(DevConsole::instance().subscribe([&allies, &enemies, unlockAll, tracker](Handle<DevConsole> console) {
    console->registerButton("Unlock All Units", unlockAll, tracker);
    showSum(*console, "Enemies Health", "E.HP", enemies, healthOf, tracker);
    showSum(*console, "Enemies DPS", "E.DPS", enemies, dpsOf, tracker);
    showSum(*console, "Allies Health", "A.HP", allies, healthOf, tracker);
    showSum(*console, "Allies DPS", "A.DPS", allies, dpsOf, tracker);
  }));
}

}  // namespace brisk::merge
