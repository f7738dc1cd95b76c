#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Code/Lib/Reactive/Future.h"
#include "Platform/Task.h"

namespace brisk {

/// A task's result, whose subscribers run on the main thread wherever the task ends.
template <class Result>
Future<Result> resultOf(const Task<Result>& task) {
  Future<Result> future;
  task.continueWith([future](const Result& result) { future.tryComplete(result); });
  return future;
}

/// A callback for a service to call on any thread. It queues `handler(owner, arguments...)` to the main thread, where
/// that is skipped if the owner has gone. `handler` crosses threads, so it may capture only plain data and futures.
template <class Owner, class Handler>
auto queuedTo(std::weak_ptr<Owner> owner, Handler handler) {
  return [owner = std::move(owner), handler](const auto&... arguments) {
    MainThread::enqueue([owner, handler, arguments...] {
      if (const auto alive = owner.lock()) std::invoke(handler, *alive, arguments...);
    });
  };
}

}  // namespace brisk
