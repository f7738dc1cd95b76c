/*
 * Plays a game by random input, one weighted habit after the other. All choices come from one
 * generator seeded by the playtest's seed, so the number and order of draws are part of a run's
 * outcome: an added, removed or reordered draw changes everything after it. Most habits go through
 * Playtest, whose calls play the frames; what Playtest has no call for is queued on Input directly
 * and takes effect with the next frame played.
 */
#include "Apps/Shared/Playtest/Monkey.h"

#include <array>
#include <numeric>

#include "Apps/Shared/Playtest/Playtest.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/Application.h"
#include "Engine/UI/UiQuery.h"

namespace brisk {
namespace {

// Has to differ from the finger id that Playtest presses with, which is 0.
constexpr int secondFinger = 1;
constexpr float chanceToInterruptRun = 0.02F;
constexpr std::array<Vector2Int, 6> screenSizes{{{540, 960}, {720, 1680}, {768, 1024}, {360, 640}, {960, 540}, {1, 1}}};

class Monkey {
 public:
  // The game's own sequence starts from the same seed; inverting it keeps the two unrelated.
  explicit Monkey(Playtest& game) : _game(game), _random(~*game.options().game.seed) {}

  // Picks a habit in proportion to its weight. The weights add up to 100, so each reads as a
  // percentage. A roll of 52 passes tapButton (12 left) and tapAnywhere (2 left) and lands on
  // tapWithTwoFingers, since 2 is below 5.
  void act() {
    struct Habit {
      int weight;
      void (Monkey::*act)();
    };
    static constexpr std::array<Habit, 9> habits{{
        {40, &Monkey::tapButton},
        {10, &Monkey::tapAnywhere},
        {5, &Monkey::tapWithTwoFingers},
        {15, &Monkey::drag},
        {10, &Monkey::changeKey},
        {3, &Monkey::turnWheel},
        {11, &Monkey::idle},
        {3, &Monkey::leaveAndReturn},
        {3, &Monkey::resize},
    }};
    const auto addWeight = [](int sum, const Habit& habit) { return sum + habit.weight; };
    int roll = _random.range(0, std::accumulate(habits.begin(), habits.end(), 0, addWeight));
    for (const Habit& habit : habits) {
      if (roll < habit.weight) return (this->*habit.act)();
      roll -= habit.weight;
    }
  }

 private:
  // The list must not be empty, as there would be no valid index.
  template <class List>
  auto pick(const List& list) {
    return list[static_cast<size_t>(_random.range(0, static_cast<int>(list.size())))];
  }

  Vector2 anywhere() {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open
    // and the same seed could then swap x and y.
    const float x = _random.value();
    return Playtest::at(x, _random.value());
  }

  Vector2 onButton() {
    // In a run the only button pauses it, and a monkey that always went for that would never get anywhere.
    if (_game.state().starts_with("Playing") && _random.value() > chanceToInterruptRun) return anywhere();
    std::vector<VisibleButton> buttons = UiQuery::visibleButtons();
    std::erase_if(buttons, [](const VisibleButton& button) { return !button.reachable; });
    return buttons.empty() ? anywhere() : pick(buttons).screenRect.center();
  }

  void tapButton() {
    _game.tapAt(onButton());
    _game.wait(_random.range(0, Playtest::framesPerSecond / 3));
  }

  void tapAnywhere() { _game.tapAt(anywhere()); }

  /// Two buttons in one frame, which a screen that expects one at a time may not survive.
  void tapWithTwoFingers() {
    const Vector2 other = onButton();
    // Only queued: the press below plays the frame, so both fingers land in it. The releases work
    // the same way.
    Input::queuePress(secondFinger, other);
    _game.press(onButton());
    Input::queueRelease(secondFinger, other);
    _game.release();
  }

  void drag() {
    const Vector2 from = anywhere();
    const Vector2 to = anywhere();
    _game.drag(from, to, _random.range(1, Playtest::framesPerSecond / 2));
  }

  // Toggles the key, so one that goes down stays held through other habits until it is picked
  // again.
  void changeKey() {
    const Key key = pick(std::array{Key::Left, Key::Right, Key::Up, Key::Down});
    _game.key(key, !Input::isHeld(key));
  }

  void turnWheel() {
    Input::queueMove(Pointer::mouseId, anywhere());
    Input::queueWheel(_random.range(-3.0f, 3.0f));
    _game.wait();
  }

  void idle() { _game.wait(_random.range(1, 2 * Playtest::framesPerSecond)); }

  /// With a finger still down, as when a call comes in.
  void leaveAndReturn() {
    _game.press(onButton());
    // No frame is played from here until `release`, so the cancel and the whole absence fall
    // between two frames.
    Input::queueCancel();
    Application::setFocused(false);
    Application::setPaused(true);
    Application::setPaused(false);
    Application::setFocused(true);
    _game.release();
  }

  void resize() {
    const Vector2Int size = pick(screenSizes);
    Screen::setSize(size.x, size.y);
    _game.wait();
  }

  Playtest& _game;
  RandomGenerator _random;
};

}  // namespace

// `afterEvent` hears 1 up to `events`. A StepFailure from the game is not caught and ends the run
// early.
void playMonkey(Playtest& game, int events, const std::function<void(int)>& afterEvent) {
  Monkey monkey(game);
  for (int done = 0; done < events;) {
    monkey.act();
    ++done;
    if (afterEvent) afterEvent(done);
  }
}

}  // namespace brisk
