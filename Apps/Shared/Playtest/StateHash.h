#pragma once

#include <cstdint>

namespace brisk {

/// One number for every scene object's name, pose and active flag, and for all that is stored, as they are now.
uint64_t hashGameState();

/// The game state's hash, taken every `interval` frames through a run and at its end, folded into one number. Two runs
/// with the same one have, in practice, played the same all the way, so a change whose effect has washed out by the
/// end (a slower attack, a shifted obstacle) still shows.
class RunHash {
 public:
  /// Frames between two looks, half a second of play. A difference that lasts less can slip between two looks, but a
  /// look walks every object: at this rate a bot's run spends a few per cent of its processor time on them.
  static constexpr int interval = 30;

  /// Looks at the state when `frame`, counted over the whole run and its restarts, is due.
  void afterFrame(int frame);
  /// Of every look so far and of the state now. Taking it changes nothing.
  uint64_t hash() const;

 private:
  uint64_t _looks = 0;
};

}  // namespace brisk
