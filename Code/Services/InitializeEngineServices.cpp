/*
 * Starts the online service layer on the first request and gives every caller until `reset` the
 * same future. The future is stored before the start, so later callers join the running attempt
 * instead of launching another.
 */
#include "Code/Services/InitializeEngineServices.h"

#include "Code/Lib/Functional/Log.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Platform/OnlineServices.h"
#include "Platform/ServiceLayer/IServiceLayer.h"

namespace brisk {
namespace {

Option<Future<InitializeEngineServices>> current;

const LoadTimeReset loadTimeReset{"InitializeEngineServices", &InitializeEngineServices::reset, ResetOrder::Services};

}  // namespace

Future<InitializeEngineServices> InitializeEngineServices::instance() {
  if (current) return *current;
  Future<InitializeEngineServices> started;
  current = Some::a(started);
  // An exception thrown while starting is logged here and does not reach the caller, who still
  // receives the future.
  guarded(
      [&] {
        const Task<> task = OnlineServices::current().serviceLayer().initialize({.environmentName = "production"});
        // Captures its own copy of the future, so those who already wait are answered even if
        // `reset` has cleared `current` meanwhile.
        Exts::toFuture(task).subscribe([started] { started.tryComplete(InitializeEngineServices()); });
      },
      [](const std::exception& failure) { Log::exception(failure); });
  return started;
}

void InitializeEngineServices::reset() { current = None; }

}  // namespace brisk
