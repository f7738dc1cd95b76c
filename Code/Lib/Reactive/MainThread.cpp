/*
 * Keeps one queue of actions, filled from any thread under a mutex and emptied by the thread that
 * drains it, beside the id of the main thread.
 */
#include "Code/Lib/Reactive/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace brisk {
namespace {

struct Shared {
  std::atomic<std::thread::id> mainThread = std::this_thread::get_id();
  std::mutex mutex;
  std::deque<rx::Action> actions;
};

/// Never destroyed: a future may end, and a worker may still enqueue, while the process exits.
Shared& shared() {
  static auto* const instance = new Shared;
  return *instance;
}

// Calls `shared()` during static initialization; otherwise the first thread to ask, perhaps a
// worker, would be recorded as the main one.
[[maybe_unused]] const Shared& madeByTheStartingThread = shared();

// The lock is released on return, so an action runs unlocked and may itself enqueue; `drain()`
// then runs that new action in the same call.
std::optional<rx::Action> takeOldest() {
  const std::lock_guard lock(shared().mutex);
  if (shared().actions.empty()) return std::nullopt;
  rx::Action oldest = std::move(shared().actions.front());
  shared().actions.pop_front();
  return oldest;
}

}  // namespace

bool MainThread::isCurrent() { return shared().mainThread == std::this_thread::get_id(); }

void MainThread::enqueue(rx::Action action) {
  const std::lock_guard lock(shared().mutex);
  shared().actions.push_back(std::move(action));
}

void MainThread::drain() {
  while (const auto action = takeOldest()) {
    if (*action) (*action)();
  }
}

void MainThread::claim() { shared().mainThread = std::this_thread::get_id(); }

bool MainThread::hasQueued() {
  const std::lock_guard lock(shared().mutex);
  return !shared().actions.empty();
}

void MainThread::discardQueued() {
  while (takeOldest()) {
  }
}

}  // namespace brisk
