#pragma once

#include <exception>
#include <functional>
#include <string>

#include "Engine/Core/EngineLog.h"

/// Reports to the engine's log and, while the game is playing, to analytics. Never fails; any thread may call it.
/// `context` is the handle of the object that the line is about.
namespace brisk::Log {

using AnalyticsSink = std::function<void(const std::string& eventName, const std::string& message)>;

/// Gets the event "info" or "error" for each line, on the thread that logged it. Install it before other threads log.
/// What is logged during a send goes to the engine's log only.
extern AnalyticsSink analyticsSink;

/// Runs `send`, which hands a line to analytics, possibly long after it was logged. What it logs, and its failure,
/// go to the engine's log only.
void whileSending(const std::function<void()>& send);

/// How an exception reads in the log: its type name, ": " and its message, such as "std::runtime_error: gone".
std::string fullText(const std::exception& failure);

void info(const std::string& message, LogContext context = {});
void error(const std::string& message, LogContext context = {});
void error(const std::exception& failure, LogContext context = {});
void exception(const std::exception& failure, LogContext context = {});

}  // namespace brisk::Log
