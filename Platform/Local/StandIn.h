#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Local/ServiceMode.h"

namespace brisk {

/// What makes a local service as awkward as a real one: it answers later, on game time, and can be told to misbehave.
class StandIn {
 public:
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  void setMode(ServiceMode mode) { _mode = mode; }
  void advance(float seconds);
  /// Waits for an answer that another thread is giving.
  void finishDelivery();

 protected:
  /// How long a request travels, in seconds.
  static constexpr float latency = 0.1f;

  StandIn();
  ~StandIn();

  bool isFailing() const { return _mode == ServiceMode::Fail; }
  /// Runs `work` on the main thread in a later frame, unless the service stalls.
  void after(float seconds, std::function<void()> work);
  /// Calls the game back, in order, on the thread that the mode asks for.
  void deliver(std::function<void()> answer);

 private:
  struct Job {
    float secondsLeft;
    std::function<void()> work;
  };
  struct Courier;

  ServiceMode _mode = ServiceMode::Answer;
  std::vector<Job> _jobs;
  std::unique_ptr<Courier> _courier;
};

}  // namespace brisk
