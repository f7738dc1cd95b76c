/*
 * Turns queued player events into a state that changes only in `beginFrame` and `reset`. The queue
 * methods just append; `beginFrame` drops what belonged to the last frame, then applies events in
 * order until an `apply` refuses one. That event stays at the front and holds back those behind
 * it, so their order survives. While a UI reservation lives, `primary`, `touchCount`, `isHeld` and
 * `axis` hide the player's input, but `pointers` and `wheel` still report it.
 */
#include "Engine/Core/Input.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace brisk {
namespace {

// In the order of `Key`: an index here is cast to a `Key`, and a `Key` is an index into the
// `KeySet`s.
constexpr std::array keyNames{"Left", "Right", "Up", "Down", "A", "D", "W", "S"};
using KeySet = std::bitset<keyNames.size()>;

struct Press {
  int id;
  Vector2 position;
};
struct Move {
  int id;
  Vector2 position;
};
struct Release {
  int id;
  Vector2 position;
};
struct Wheel {
  float notches;
};
struct KeyChange {
  Key key;
  bool down;
};
struct Cancel {};

/// Each `apply` answers false when its event has to wait for the next frame.
struct InputState {
  std::deque<std::variant<Press, Move, Release, Wheel, KeyChange, Cancel>> queue;
  std::vector<Pointer> pointers;
  KeySet heldKeys;
  // Keys that went down in this frame; their key-up has to wait.
  KeySet freshKeys;
  float wheel = 0;

  Pointer* find(int id) {
    auto found = std::find_if(pointers.begin(), pointers.end(), [id](const Pointer& each) { return each.id == id; });
    return found == pointers.end() ? nullptr : &*found;
  }

  // The reference holds only until the next pointer is added, which may move the vector's
  // contents.
  Pointer& findOrAdd(int id) {
    Pointer* known = find(id);
    return known ? *known : pointers.emplace_back(Pointer{.id = id});
  }

  bool apply(const Press& press) {
    Pointer& pointer = findOrAdd(press.id);
    // A second press would blend with the release already shown in this frame.
    if (pointer.released) return false;
    pointer.position = press.position;
    // A repeated press of a held pointer only moves it; `pressed` and `pressPosition` still belong
    // to the first.
    if (!pointer.held) {
      pointer.pressPosition = press.position;
      pointer.pressed = pointer.held = true;
    }
    return true;
  }

  bool apply(const Move& move) {
    // The mouse moves without being pressed, so a move may introduce it. A move of an unknown
    // finger is dropped, but counts as applied so that it does not block the queue.
    Pointer* pointer = move.id == Pointer::mouseId ? &findOrAdd(move.id) : find(move.id);
    if (pointer && pointer->released) return false;
    if (pointer) pointer->position = move.position;
    return true;
  }

  bool apply(const Release& release) {
    // `pressed` is left alone, so a tap within one frame shows both flags. A release without a
    // press is ignored.
    if (Pointer* pointer = find(release.id); pointer && pointer->held) {
      pointer->position = release.position;
      pointer->held = false;
      pointer->released = true;
    }
    return true;
  }

  bool apply(const Wheel& turn) {
    wheel += turn.notches;
    return true;
  }

  bool apply(const KeyChange& change) {
    const auto index = static_cast<size_t>(change.key);
    // Without the wait, a key struck and let go between two frames would never read as held.
    if (!change.down && freshKeys[index]) return false;
    heldKeys[index] = freshKeys[index] = change.down;
    return true;
  }

  bool apply(const Cancel&) {
    heldKeys.reset();
    for (Pointer& pointer : pointers) {
      // A pointer that was already let go keeps its genuine release.
      if (!pointer.held) continue;
      pointer.held = false;
      pointer.released = pointer.cancelled = true;
    }
    return true;
  }

  void forgetLastFrame() {
    // A finger goes one frame after its release, once that has been seen. The mouse stays, as its
    // position still matters.
    std::erase_if(pointers, [](const Pointer& each) { return each.id != Pointer::mouseId && !each.held; });
    for (Pointer& pointer : pointers) pointer.pressed = pointer.released = pointer.cancelled = false;
    freshKeys.reset();
    wheel = 0;
  }
};

InputState& state() {
  static InputState instance;
  return instance;
}

const Input::Reservation& reservations() {
  static const Input::Reservation shared = std::make_shared<char>();
  return shared;
}

// The static itself is one owner, so a count above 1 means that somebody holds a reservation.
bool isReservedForUi() { return reservations().use_count() > 1; }

// Fingers are stored in the order they were added, so this is the oldest still listed, even if it
// was released in this frame.
Pointer firstFingerOrMouse() {
  for (const Pointer& pointer : state().pointers) {
    if (pointer.id != Pointer::mouseId) return pointer;
  }
  const Pointer* mouse = state().find(Pointer::mouseId);
  return mouse ? *mouse : Pointer{};
}

// Two keys for one direction count once, and opposite directions cancel out to 0.
float heldEither(Key first, Key second) { return Input::isHeld(first) || Input::isHeld(second) ? 1.0f : 0.0f; }

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
  // `strcasecmp` needs a terminating zero, which a `string_view` does not promise.
  const std::string terminated(name);
  for (size_t index = 0; index < keyNames.size(); ++index) {
    if (strcasecmp(keyNames[index], terminated.c_str()) == 0) return static_cast<Key>(index);
  }
  return std::nullopt;
}

Input::Reservation Input::reserveForUi() { return reservations(); }

Pointer Input::primary() {
  Pointer pointer = firstFingerOrMouse();
  if (isReservedForUi()) {
    // Only the copy changes. A pointer that is still down reads as released and cancelled for as
    // long as the reservation lasts, so a drag ends without a click.
    pointer.released = pointer.cancelled = pointer.held || pointer.released;
    pointer.pressed = pointer.held = false;
  }
  return pointer;
}

std::span<const Pointer> Input::pointers() { return state().pointers; }

int Input::touchCount() {
  if (isReservedForUi()) return 0;
  const auto isFingerDown = [](const Pointer& each) { return each.id != Pointer::mouseId && each.held; };
  return static_cast<int>(std::count_if(state().pointers.begin(), state().pointers.end(), isFingerDown));
}

float Input::wheel() { return state().wheel; }

bool Input::isHeld(Key key) { return !isReservedForUi() && state().heldKeys[static_cast<size_t>(key)]; }

float Input::axis(std::string_view name) {
  if (name == "Horizontal") return heldEither(Key::Right, Key::D) - heldEither(Key::Left, Key::A);
  if (name == "Vertical") return heldEither(Key::Up, Key::W) - heldEither(Key::Down, Key::S);
  throw std::invalid_argument("There is no input axis named " + std::string(name));
}

void Input::queuePress(int pointerId, Vector2 position) { state().queue.emplace_back(Press{pointerId, position}); }

void Input::queueMove(int pointerId, Vector2 position) { state().queue.emplace_back(Move{pointerId, position}); }

void Input::queueRelease(int pointerId, Vector2 position) { state().queue.emplace_back(Release{pointerId, position}); }

void Input::queueWheel(float notches) { state().queue.emplace_back(Wheel{notches}); }

void Input::queueKey(Key key, bool down) { state().queue.emplace_back(KeyChange{key, down}); }

void Input::queueCancel() { state().queue.emplace_back(Cancel{}); }

void Input::beginFrame() {
  InputState& input = state();
  input.forgetLastFrame();
  // With press, release, press of one finger in the queue, the first two are applied and the third
  // opens the next frame.
  const auto apply = [&input](const auto& event) { return input.apply(event); };
  while (!input.queue.empty() && std::visit(apply, input.queue.front())) input.queue.pop_front();
}

// Reservations live outside this state and outlast a reset.
void Input::reset() { state() = {}; }

}  // namespace brisk
