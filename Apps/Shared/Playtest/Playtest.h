#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Apps/Shared/Playtest/GameProbe.h"
#include "Apps/Shared/Playtest/PlaytestOptions.h"
#include "Apps/Shared/Playtest/PlaytestReport.h"
#include "Apps/Shared/Playtest/StepFailure.h"
#include "Engine/Core/Input.h"

namespace brisk {

/// A whole game without a window, in the hands of a script, a bot or a test. Time passes only inside these calls, and
/// all input takes the path that a player's does. One exists at a time.
///
///     Playtest game({.game = {"runner"}});
///     game.tap("Shop");
///     game.until("Shop");
///
/// Positions are pixels from the bottom left, like everywhere in the engine. What cannot be done throws `StepFailure`.
class Playtest {
 public:
  static constexpr int framesPerSecond = 60;
  /// How long an `until` waits unless told otherwise.
  static constexpr int patience = 5 * 60 * framesPerSecond;

  /// Starts the game and plays its first frame.
  explicit Playtest(PlaytestOptions options, GameProbe probe = GameProbe::standard());
  ~Playtest();

  void wait(int frames = 1);
  /// Plays until the state's text begins with `statePrefix`.
  void until(std::string_view statePrefix, int maxFrames = patience);
  /// `what` completes "Gave up waiting for ...".
  void until(const std::function<bool()>& condition, std::string_view what, int maxFrames = patience);

  // One finger and the keys. Each call plays a frame, so that the game has seen the change when it returns.

  void press(Vector2 position);
  void move(Vector2 position);
  void release();
  void key(Key key, bool down);
  void tapAt(Vector2 position);
  void drag(Vector2 from, Vector2 to, int frames = 12);
  /// The position at these fractions of the screen from its top left, as one reads them off a screenshot.
  static Vector2 at(float fromLeft, float fromTop);

  /// Taps the centre of the UI object whose path ends in `name` ("Buy" or "Shop/Buy"). Of several, the first one that
  /// a finger can reach is meant.
  void tap(std::string_view name);
  /// Whether it is within reach and enabled. `tap` also takes a disabled button, as a finger would.
  bool canTap(std::string_view name) const;
  /// Waits until `canTap`.
  void tapWhenReady(std::string_view name, int maxFrames = patience);

  /// Quits and starts again on the same save folder, `secondsLater` by the calendar.
  void restart(int64_t secondsLater = 0);
  /// The same, as after a killed process: whatever the game saves while quitting is lost.
  void killAndRestart(int64_t secondsLater = 0);

  std::string state() const;
  bool isIn(std::string_view statePrefix) const { return state().starts_with(statePrefix); }
  /// Whether a visible text contains `text`. ScreenReader.h has the rest of what is on the screen.
  bool shows(std::string_view text) const;
  /// Writes the screen as a PNG file. No time passes.
  void shot(const std::string& path);

  int frames() const;
  int levelsWon() const;
  /// The exceptions and unexpected error lines so far.
  std::vector<std::string> errors() const;
  PlaytestReport report() const;
  const PlaytestOptions& options() const;
  /// Quits the game, so that the report also counts the errors of quitting. Nothing can be played afterwards.
  PlaytestReport finish();

 private:
  struct Parts;

  void start(int64_t now);
  void playFrame();

  std::unique_ptr<Parts> _parts;
};

}  // namespace brisk
