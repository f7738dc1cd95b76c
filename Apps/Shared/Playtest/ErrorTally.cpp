#include "Apps/Shared/Playtest/ErrorTally.h"

#include <algorithm>

#include "Engine/Core/EngineLog.h"

namespace brisk {
namespace {

/// A fault that repeats in every frame would otherwise bury its own first report.
constexpr size_t mostErrorsShown = 20;

}  // namespace

void ErrorTally::hear(const LogMessage& message) {
  const auto begins = [&message](const std::string& text) { return message.text.starts_with(text); };
  if (message.type == LogType::Log || std::any_of(_expected.begin(), _expected.end(), begins)) return;

  const std::scoped_lock lock(_mutex);
  if (_errors.size() < mostErrorsShown) _shower.post([message] { EngineLog::printToStandardError(message); });
  if (message.isFailure()) _errors.push_back(message.text);
}

std::vector<std::string> ErrorTally::errors() const {
  _shower.finish();
  const std::scoped_lock lock(_mutex);
  return _errors;
}

}  // namespace brisk
