#pragma once

#include <cstdint>
#include <vector>

#include "Code/Lib/Reactive/Core/Stream.h"

/// The untyped halves of the operators of `IRxObservable`.
namespace brisk::rx {

using HandlerWithHandle = Fn<void(const void* event, const ISubscription&)>;
using HandlerWithTracker = Fn<void(const void* event, const ITracker&)>;

ISubscription subscribeWithHandle(Stream& source, const ITracker& tracker, HandlerWithHandle onEvent);
ISubscription subscribeForOneEvent(Stream& source, const ITracker& tracker, Handler onEvent);
ISubscription subscribeWithSubTracker(Stream& source, const ITracker& tracker, HandlerWithTracker onEvent);

StreamRef emptyStream();
StreamRef plainStream(const EventType& type, SourceFn source = {});
StreamRef transformed(Stream& source, const EventType& type, Transform transform);

/// `step` gets a null `previous` for the first event of each connection.
StreamRef changesBase(Stream& source, const EventType& type, Step step);

/// Each connection asks `makeTransform` for a transform with state of its own.
StreamRef transformedPerConnection(Stream& source, const EventType& type, Fn<Transform()> makeTransform);

StreamRef switched(Stream& source, const EventType& type, Fn<StreamRef(const void*)> mapper);
StreamRef discarded(Stream& source);
StreamRef skipped(Stream& source, std::uint32_t count);
StreamRef joined(const EventType& type, std::vector<StreamRef> sources);
StreamRef oncePerTick(Stream& source, Stream& tickSource);

}  // namespace brisk::rx
