/*
 * Holds the barrel layouts for each kind of shooter, one list of shots for each upgrade level, and
 * hands them out as views. The level is the index, so the order of the rows matters. The tables
 * are filled during static initialization, so no other static initializer may ask for a layout.
 */
#include "Code/Tank/Guns/FireSchedule.h"

#include <vector>

namespace brisk::tank {
namespace {

using Layouts = std::vector<std::vector<MainShootData>>;

template <class Level>
std::span<const MainShootData> layoutAt(const Layouts& layouts, Level level) {
  // The span points into a table that never changes, so callers may keep it. A level without a row
  // throws.
  return layouts.at(static_cast<std::size_t>(level));
}

/// Two drones fly beside the shooter, and a second pair behind them. Each fires a fan of one to three shots.
Layouts droneLayouts() {
  constexpr float droneSpacing = 2;
  const std::vector<std::vector<float>> fans{{0}, {15, -15}, {15, 0, -15}};
  const std::vector<std::vector<float>> pairsBehind{{0}, {0, -droneSpacing}};
  // Starts with an empty layout, for level 0 without drones. Levels 1 to 3 are one pair with each
  // fan, and 4 to 6 add the pair behind: level 5 fires 2 rows * 2 sides * 2 angles = 8 shots.
  Layouts layouts(1);
  for (const auto& pairs : pairsBehind) {
    for (const auto& fan : fans) {
      auto& shots = layouts.emplace_back();
      for (const float front : pairs) {
        for (const float angle : fan) shots.push_back({angle, droneSpacing, front});
        for (const float angle : fan) shots.push_back({angle, -droneSpacing, front});
      }
    }
  }
  return layouts;
}

const Layouts front{
    {{0, 0}},
    {{0, 0.2f}, {0, -0.2f}},
    {{0, 0.2f}, {0, 0}, {0, -0.2f}},
};
const Layouts side{
    {},
    {{15, 0.3f}, {-15, -0.3f}},
    {{15, 0.3f}, {-15, -0.4f}, {15, 0.4f}, {-15, -0.3f}},
    {{15, 0.3f}, {-15, -0.4f}, {15, 0.4f}, {-15, -0.3f}, {15, 0.5f}, {-15, -0.5f}},
};
const Layouts back{
    {},
    {{180, 0}},
    {{200, 0.1f}, {160, -0.1f}},
    {{200, 0.1f}, {180, 0}, {160, -0.1f}},
};
const Layouts drones = droneLayouts();

}  // namespace

std::span<const MainShootData> barrelsOf(FrontShootersUpgradeType level) { return layoutAt(front, level); }
std::span<const MainShootData> barrelsOf(SideShootersUpgradeType level) { return layoutAt(side, level); }
std::span<const MainShootData> barrelsOf(BackSideShootersUpgradeType level) { return layoutAt(back, level); }
std::span<const MainShootData> barrelsOf(DroneShootersUpgradeType level) { return layoutAt(drones, level); }

}  // namespace brisk::tank
