#pragma once

#include <cstdint>
#include <string>

#include "Apps/Shared/GameOptions.h"
#include "Engine/Core/Calendar.h"

namespace brisk {

/// What `game` leaves open is the same in every run: a fresh temporary save folder, 540x960, seed 1 and English.
struct PlaytestOptions {
  static constexpr uint64_t defaultSeed = 1;
  static constexpr const char* defaultLocale = "en_US";

  GameOptions game;
  /// The date at the start, in `Calendar` ticks; it advances with game time.
  int64_t now = Calendar::ticksAt(2027, 1, 1, 9);
  /// Pixels at the top of the screen that lie outside the safe area.
  int notch = 0;
  bool drawEveryFrame = false;

  static PlaytestOptions takeFrom(CommandLine& arguments);
};

}  // namespace brisk
