/*
 * Sends each message to the sink at once, on whatever thread it was logged, and to the listeners
 * on the main thread only. What other threads log waits in `pending` until `deliverPending` hands
 * it over. The mutex guards the sink and the pending messages but not the listeners, so adding,
 * removing and delivering belong on the main thread.
 */
#include "Engine/Core/EngineLog.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Guarded.h"

namespace brisk {
namespace {

struct LogState {
  std::mutex mutex;
  EngineLog::Listener sink = EngineLog::printToStandardError;
  std::vector<LogMessage> pending;

  // The main thread's own, so not under the mutex.
  std::map<EngineLog::ListenerToken, EngineLog::Listener> listeners;
  uint64_t tokensIssued = 0;
  bool isNotifying = false;
};

/// Never destroyed: destructors of other statics may log.
LogState& state() {
  static auto* const instance = new LogState;
  return *instance;
}

// On Linux the first thread's id equals the process id.
bool isMainThread() { return gettid() == getpid(); }

void notifyListeners(const LogMessage& message) {
  // A message that a listener logs while being notified reaches the sink but no listener;
  // otherwise a listener that logs would call itself without end.
  if (std::exchange(state().isNotifying, true)) return;
  // A copy, since a listener may add or remove listeners.
  for (const auto listeners = state().listeners; const auto& entry : listeners) {
    guarded({}, [&] {
      // The copy may still hold a listener that an earlier one has just removed, and that one must
      // not be called any more.
      if (state().listeners.contains(entry.first)) entry.second(message);
    });
  }
  state().isNotifying = false;
}

void publish(const LogMessage& message) {
  const bool onMainThread = isMainThread();
  {
    const std::scoped_lock lock(state().mutex);
    // Runs under the mutex, which keeps messages from different threads apart. A sink must
    // therefore not log or call `setSink`, as the mutex cannot be locked twice.
    if (state().sink) state().sink(message);
    if (!onMainThread) state().pending.push_back(message);
  }
  // After the lock is released, so that listeners are free to log.
  if (onMainThread) notifyListeners(message);
}

}  // namespace

std::string LogMessage::toString() const {
  return fmt::format("[{}] {}\n{}", enumName(type), text, stackTrace.toString());
}

void EngineLog::info(std::string_view text, LogContext context) { write(LogType::Log, text, context); }
void EngineLog::warning(std::string_view text, LogContext context) { write(LogType::Warning, text, context); }
void EngineLog::error(std::string_view text, LogContext context) { write(LogType::Error, text, context); }
void EngineLog::assertion(std::string_view text, LogContext context) { write(LogType::Assert, text, context); }

void EngineLog::exception(const std::exception& exception, LogContext context) {
  publish({LogType::Exception, exception.what(), StackTrace::of(exception), context});
}

void EngineLog::write(LogType type, std::string_view text, LogContext context) {
  LogMessage message{type, std::string(text), {}, context};
  // Only failures pay for a stack trace; other messages carry an empty one.
  if (message.isFailure()) message.stackTrace = StackTrace::capture();
  publish(message);
}

EngineLog::ListenerToken EngineLog::addListener(Listener listener) {
  // Counting starts at 1 and numbers are not used again, so an old token cannot remove a newer
  // listener.
  const ListenerToken token{++state().tokensIssued};
  state().listeners.emplace(token, std::move(listener));
  return token;
}

void EngineLog::removeListener(ListenerToken token) { state().listeners.erase(token); }

void EngineLog::deliverPending() {
  std::vector<LogMessage> messages;
  {
    const std::scoped_lock lock(state().mutex);
    // Takes the whole batch and frees the mutex before any listener runs. What other threads log
    // meanwhile waits for the next call.
    messages.swap(state().pending);
  }
  for (const LogMessage& message : messages) notifyListeners(message);
}

EngineLog::Listener EngineLog::setSink(Listener sink) {
  const std::scoped_lock lock(state().mutex);
  // Gives back the former sink, so the caller can restore it. An empty sink turns the output off,
  // while listeners still get their messages.
  return std::exchange(state().sink, std::move(sink));
}

void EngineLog::printToStandardError(const LogMessage& message) { std::fputs(message.toString().c_str(), stderr); }

}  // namespace brisk
