#pragma once

#include <exception>

#include "Engine/Core/EngineLog.h"

namespace brisk {

/// Calls into game code: what it throws is logged against `context`, and the frame goes on.
template <class Call>
void guarded(LogContext context, Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    EngineLog::exception(failure, context);
  }
}

}  // namespace brisk
