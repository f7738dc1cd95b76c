#pragma once

#include <string>

#include "Apps/Shared/Playtest/PlaytestOptions.h"

// Each abuse throws at the first thing that a game does not survive, and otherwise answers a line of figures.
// docs/abuse.md says what each of them demands.

namespace brisk::abuse {

std::string monkeyFromEmptySave(const PlaytestOptions& options, int events);
std::string monkeyFromRichSave(const PlaytestOptions& options, int events);
std::string killAtRandom(const PlaytestOptions& options, int kills);
std::string reloadScene(const PlaytestOptions& options, int reloads);

// These two play the first `mostCases` of a list, which begins with the cases that break the most at once.

std::string spoilStoredKeys(const PlaytestOptions& options, int mostCases);
std::string breakServices(const PlaytestOptions& options, int mostCases);

}  // namespace brisk::abuse
