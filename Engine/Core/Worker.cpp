#include "Engine/Core/Worker.h"

#include <utility>

namespace brisk {

Worker::Worker() : _thread([this](const std::stop_token& stop) { work(stop); }) {}

// The thread is stopped and joined as the first member to go.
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
  _idle.wait(lock, [this] { return _jobs.empty() && !_isRunningJob; });
}

void Worker::work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_posted.wait(lock, stop, [this] { return !_jobs.empty(); })) {
    const std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    _isRunningJob = true;
    lock.unlock();
    job();
    lock.lock();
    _isRunningJob = false;
    if (_jobs.empty()) _idle.notify_all();
  }
}

}  // namespace brisk
