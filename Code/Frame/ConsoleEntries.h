#pragma once

#include "Code/Frame/ILevelSelection.h"
#include "Code/Lib/Reactive/ITracker.h"
#include "Engine/Assets/AnyKind.h"

namespace brisk {

/// Gives the developer console, once there is one, the buttons that every game has, until `tracker` ends.
void registerConsoleEntries(const AnyKind<ILevelSelection>& levels, const ITracker& tracker);

/// Empties the preference store and starts the scene again, as on a fresh install.
void clearAllProgress();

}  // namespace brisk
