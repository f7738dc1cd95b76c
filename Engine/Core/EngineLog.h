#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/StackTrace.h"

namespace brisk {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The scene object or component that a message is about; any `Handle` converts to it.
struct LogContext {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const LogContext&) const = default;
};

struct LogMessage {
  LogType type = LogType::Log;
  std::string text;
  /// Empty unless `isFailure()`.
  StackTrace stackTrace;
  LogContext context;

  bool isFailure() const { return type != LogType::Log && type != LogType::Warning; }
  /// "[Type] text", then the stack trace; ends with a line feed.
  std::string toString() const;
};

/// Any thread may write. Everything else belongs to the main thread.
class EngineLog {
 public:
  using Listener = std::function<void(const LogMessage&)>;
  enum class ListenerToken : uint64_t { None };

  static void info(std::string_view text, LogContext context = {});
  static void warning(std::string_view text, LogContext context = {});
  static void error(std::string_view text, LogContext context = {});
  static void assertion(std::string_view text, LogContext context = {});
  static void exception(const std::exception& exception, LogContext context = {});
  static void write(LogType type, std::string_view text, LogContext context = {});

  /// Listeners hear the main thread's messages at once, and other threads' in `deliverPending`.
  /// What a listener itself logs goes to the sink only, so that it cannot feed itself.
  static ListenerToken addListener(Listener listener);
  static void removeListener(ListenerToken token);
  static void deliverPending();

  /// The sink gets each message on the thread that wrote it, one at a time, and must not log.
  /// An empty one is silent. Returns the previous sink; the first is `printToStandardError`.
  static Listener setSink(Listener sink);
  static void printToStandardError(const LogMessage& message);
};

}  // namespace brisk
