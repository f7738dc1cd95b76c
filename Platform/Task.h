#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace brisk {

enum class TaskOutcome { Completed, Failed };

/// Work that a service does in the background. Copies are the same task, and any thread may use them.
template <class Result = TaskOutcome>
class Task {
 public:
  using Continuation = std::function<void(const Result&)>;

  /// Runs on the thread that ends the task, or at once if it has ended.
  void continueWith(Continuation continuation) const {
    std::unique_lock lock(_state->mutex);
    if (!_state->result) return _state->continuations.push_back(std::move(continuation));
    lock.unlock();
    continuation(*_state->result);
  }

  /// For the service, once.
  void end(const Result& result) const {
    std::unique_lock lock(_state->mutex);
    _state->result = result;
    const auto continuations = std::exchange(_state->continuations, {});
    lock.unlock();
    for (const Continuation& continuation : continuations) continuation(result);
  }

 private:
  struct State {
    std::mutex mutex;
    std::optional<Result> result;
    std::vector<Continuation> continuations;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace brisk
