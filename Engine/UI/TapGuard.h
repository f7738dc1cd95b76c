#pragma once

namespace brisk {

/// A tap is for the screen that the player sees. The tap that changes the screen is often the first half of a double
/// tap, whose second half would land unseen on whatever the new screen has in that place; so for a double tap's time
/// after a click that the screen changed after, a new tap is dropped. A tap after that works as ever.
class TapGuard {
 public:
  /// Seconds of unscaled time: the longest gap between the two taps of a double tap.
  static constexpr double doubleTapSeconds = 0.3;

  /// A click has just been delivered.
  static void clicked();
  /// What the player sees is becoming another screen. A reload of the scene counts by itself.
  static void screenChanged();
  /// Whether a tap that begins now is the second half of a double tap whose first changed the screen.
  static bool dropsTap();
};

}  // namespace brisk
