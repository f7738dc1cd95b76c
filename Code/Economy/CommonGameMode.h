#pragma once

namespace brisk {

enum class CommonGameMode { Level = 0, Endless = 1 };

/// How a restart resets the travelled distance.
enum class RestartType { FromStart = 0, FromCheckpoint = 1 };

}  // namespace brisk
