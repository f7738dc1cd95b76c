#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace brisk {

/// A thread of its own that runs jobs one at a time, in the order in which they were posted, so that slow work such as
/// naming the frames of a stack trace never holds up a frame. Destroying it runs every job posted before.
class Worker {
 public:
  Worker();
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
  bool _isRunningJob = false;
  /// Last, so that it starts when everything else is there and stops before anything else goes.
  std::jthread _thread;
};

}  // namespace brisk
