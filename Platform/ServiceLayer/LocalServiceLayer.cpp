/*
 * Hands back an open task at once and ends it after the latency, as failed or completed by what
 * `isFailing` answers then, not at the call.
 */
#include "Platform/ServiceLayer/LocalServiceLayer.h"

#include "Engine/Core/EngineLog.h"

namespace brisk {

Task<> LocalServiceLayer::initialize(const InitializationOptions& options) {
  EngineLog::info("Starting the local service layer for " + options.environmentName);
  Task<> task;
  after(latency, [this, task] {
    const TaskOutcome outcome = isFailing() ? TaskOutcome::Failed : TaskOutcome::Completed;
    deliver([task, outcome] { task.end(outcome); });
  });
  return task;
}

}  // namespace brisk
