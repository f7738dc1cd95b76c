/*
 * Writes each line to the engine's log first and then offers it to the analytics sink. A flag kept
 * per thread marks a send in progress, so that lines logged by the sink itself are not mirrored
 * again.
 */
#include "Code/Lib/Functional/Log.h"

#include <utility>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeName.h"

namespace brisk::Log {

AnalyticsSink analyticsSink;

namespace {

// A failing send logs its failure, which must not be sent in turn.
thread_local bool sending = false;

void mirror(const char* eventName, const std::string& message) {
  if (sending || !Runtime::isPlaying() || !analyticsSink) return;
  // The copy keeps the running function alive even if the sink replaces `analyticsSink` during the
  // call.
  const AnalyticsSink sink = analyticsSink;
  whileSending([&] { sink(eventName, message); });
}

}  // namespace

void whileSending(const std::function<void()>& send) {
  // Restoring the earlier value, not false, keeps the mark set when a nested send ends inside an
  // outer one.
  const bool outer = std::exchange(sending, true);
  guarded({}, send);
  sending = outer;
}

std::string fullText(const std::exception& failure) {
  return std::string(typeName(typeid(failure))) + ": " + failure.what();
}

void info(const std::string& message, LogContext context) {
  EngineLog::info(message, context);
  mirror("info", message);
}

void error(const std::string& message, LogContext context) {
  EngineLog::error(message, context);
  mirror("error", message);
}

void error(const std::exception& failure, LogContext context) {
  EngineLog::error(fullText(failure), context);
  mirror("error", failure.what());
}

void exception(const std::exception& failure, LogContext context) {
  EngineLog::exception(failure, context);
  mirror("error", failure.what());
}

}  // namespace brisk::Log
