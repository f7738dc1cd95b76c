#pragma once

#include <cstddef>

#include "Code/Lib/Reactive/Core/Stream.h"

/// The streams behind `Subject` and its kin.
namespace brisk::rx {

StreamRef subject(const EventType& type);
StreamRef replaySubject(const EventType& type);
StreamRef cacheSubject(const EventType& type);

/// Both take a replaying or caching subject only.
std::size_t storedEventCount(const Stream& subject);
void clearStoredEvents(Stream& subject);

}  // namespace brisk::rx
