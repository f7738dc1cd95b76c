#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>

#include "Engine/Core/EngineLog.h"

namespace brisk {

/// Calls code that may throw anything and lets nothing escape: `onFailure` gets a `std::exception` as it was thrown,
/// and anything else (an int, a string) as one that says so.
template <class Call, class OnFailure>
requires std::invocable<OnFailure&, const std::exception&>
void guarded(Call&& call, OnFailure&& onFailure) {
  try {
    call();
  } catch (const std::exception& failure) {
    onFailure(failure);
  } catch (...) {
    onFailure(std::runtime_error("unknown exception"));
  }
}

/// Calls into game code: whatever it throws is logged against `context`, and the frame goes on.
template <class Call>
void guarded(LogContext context, Call&& call) {
  guarded(call, [context](const std::exception& failure) { EngineLog::exception(failure, context); });
}

}  // namespace brisk
