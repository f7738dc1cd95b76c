#include "Platform/Local/StandIn.h"

#include <thread>
#include <utility>

#include "Engine/Core/Guarded.h"

namespace brisk {

struct StandIn::Courier {
  explicit Courier(std::function<void()> answer) : thread(std::move(answer)) {}
  std::jthread thread;
};

StandIn::StandIn() = default;
StandIn::~StandIn() = default;

void StandIn::advance(float seconds) {
  finishDelivery();
  if (_mode == ServiceMode::Stall) return;
  for (Job& job : _jobs) job.secondsLeft -= seconds;

  // A job may add others, which wait for the next frame at least.
  std::vector<std::function<void()>> due;
  for (Job& job : _jobs) {
    if (job.secondsLeft <= 0) due.push_back(std::move(job.work));
  }
  std::erase_if(_jobs, [](const Job& job) { return job.secondsLeft <= 0; });
  for (const auto& work : due) guarded({}, work);
}

void StandIn::finishDelivery() { _courier.reset(); }

void StandIn::after(float seconds, std::function<void()> work) { _jobs.push_back({seconds, std::move(work)}); }

void StandIn::deliver(std::function<void()> answer) {
  finishDelivery();
  if (_mode != ServiceMode::Threaded) return answer();
  _courier = std::make_unique<Courier>(std::move(answer));
}

}  // namespace brisk
