#pragma once

namespace brisk {
class DevConsole;
}  // namespace brisk

namespace brisk::tank {

class RowSpawner;
class Upgrades;
struct RunContext;

/// The testers' buttons and overlays, for as long as the scene lasts.
void registerConsoleEntries(DevConsole& console, RunContext& run, Upgrades& upgrades, const RowSpawner& rows);

}  // namespace brisk::tank
