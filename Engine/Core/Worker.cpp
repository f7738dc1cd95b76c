/*
 * Runs queued jobs on a set of threads that share one mutex. post adds to _jobs and wakes a
 * thread; work takes a job out, counts it in _running while it runs, and signals _idle once
 * nothing is queued or running, which is what finish waits for.
 */
#include "Engine/Core/Worker.h"

#include <utility>

namespace brisk {

Worker::Worker(int threads) {
  _threads.reserve(static_cast<std::size_t>(threads));
  for (int thread = 0; thread < threads; ++thread) {
    _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

// The threads are stopped and joined as the first member to go.
Worker::~Worker() { finish(); }

void Worker::post(std::function<void()> job) {
  {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _posted.notify_one();
}

void Worker::finish() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _jobs.empty() && _running == 0; });
}

void Worker::work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // After a stop request the wait still returns true while jobs are queued, so a thread ends only
  // once the queue is empty.
  while (_posted.wait(lock, stop, [this] { return !_jobs.empty(); })) {
    const std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    // Counted under the same lock that took the job out, or finish could see an empty queue while
    // the job has yet to run.
    ++_running;
    // Unlocked, so that a job may itself post. It must not call finish, which would wait for the
    // very job that called it.
    lock.unlock();
    job();
    lock.lock();
    --_running;
    if (_jobs.empty() && _running == 0) _idle.notify_all();
  }
}

}  // namespace brisk
