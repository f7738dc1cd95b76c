#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brisk {

/// Threads of its own that start jobs in the order in which they were posted, so that slow work such as naming the
/// frames of a stack trace never holds up a frame. With one thread, the default, a job ends before the next starts.
/// Destroying it runs every job posted before.
class Worker {
 public:
  explicit Worker(int threads = 1);
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  /// Any thread may post. A job must not throw.
  void post(std::function<void()> job);
  /// Returns once every job posted before has run.
  void finish();

 private:
  void work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _posted;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _jobs;
  int _running = 0;
  /// Last, so that they start when everything else is there and stop before anything else goes.
  std::vector<std::jthread> _threads;
};

}  // namespace brisk
