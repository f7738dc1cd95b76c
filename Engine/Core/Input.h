#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "Engine/Core/Vector2.h"

namespace brisk {

enum class Key { Left, Right, Up, Down, A, D, W, S };

/// The key called "Left", "a" and so on, in any letter case.
std::optional<Key> keyNamed(std::string_view name);

/// A finger or the mouse during one frame. Positions are screen pixels from the bottom left.
struct Pointer {
  static constexpr int mouseId = -1;

  /// `mouseId`, or a finger's number from 0.
  int id = mouseId;
  Vector2 position;
  /// Where the latest press began.
  Vector2 pressPosition;
  /// Went down in this frame. A quick tap sets `pressed` and `released` together; the press came first.
  bool pressed = false;
  bool held = false;
  bool released = false;
  /// The release was not the player's (the window lost the focus), so it must not count as a click.
  bool cancelled = false;
};

/// What the player does. The window or a playtest queues events at any time; `beginFrame` turns them into a
/// state that stays the same for the whole frame.
class Input {
 public:
  /// While one exists, only the UI hears the player: `primary` is let go of, and no finger or key is down.
  using Reservation = std::shared_ptr<const void>;
  [[nodiscard]] static Reservation reserveForUi();

  /// The first finger on the screen, or else the mouse with its left button.
  static Pointer primary();
  /// The mouse once it has been seen, and every finger up to the frame of its release, oldest first.
  static std::span<const Pointer> pointers();
  /// Fingers on the screen; the mouse is not one.
  static int touchCount();
  /// Notches turned in this frame; positive is away from the player.
  static float wheel();
  static bool isHeld(Key key);
  /// -1, 0 or 1 for "Horizontal" and "Vertical", from the arrows and WASD. Throws for any other name.
  static float axis(std::string_view name);

  static void queuePress(int pointerId, Vector2 position);
  static void queueMove(int pointerId, Vector2 position);
  static void queueRelease(int pointerId, Vector2 position);
  static void queueWheel(float notches);
  static void queueKey(Key key, bool down);
  /// Lets go of every pointer and key.
  static void queueCancel();

  /// Applies the queued events. Those that would hide an earlier one of the same frame (a second tap, the end of
  /// a key stroke that has just begun) wait for the next frame.
  static void beginFrame();
  /// Forgets the state and the queue.
  static void reset();
};

}  // namespace brisk
