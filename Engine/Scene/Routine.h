#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace brisk {

/// What a routine waits for. It never resumes in the frame in which it began to wait.
struct Wait {
  static constexpr Wait nextFrame() { return {0}; }
  /// Seconds of scaled game time.
  static constexpr Wait seconds(float duration) { return {duration}; }

  float duration = 0;
};

/// A procedure that spans frames, run by `Component::startRoutine`:
///
///     Routine blink(Handle<SceneObject> lamp) {
///       lamp->setActive(true);
///       co_await Wait::seconds(0.5f);
///       lamp->setActive(false);
///     }
///
/// Write it as a function that takes what it needs by value: a lambda's captures die before the first wait ends.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    [[noreturn]] static void unhandled_exception() { throw; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  /// Runs up to the next wait; false when the routine has ended instead.
  bool resume() {
    _frame.resume();
    return !_frame.done();
  }
  Wait wait() const { return _frame.promise().wait; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

/// Names a started routine. Dropping it stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t serial) : _serial(serial) {}

  bool isRunning() const;
  /// The routine is never resumed. One that stops itself runs on to its next wait.
  void stop() const;

 private:
  std::uint64_t _serial = 0;
};

}  // namespace brisk
