#pragma once

#include <cstddef>
#include <vector>

#include "Code/Lib/Reactive/Core/Value.h"

/// The untyped halves of the zips. Their functions get one address per source, in order.
namespace brisk::rx {

inline constexpr std::size_t maxZipped = 15;

using Row = const void* const*;
using RowHandler = Fn<void(Row)>;
using Zipper = Fn<void(Row, const Consumer&)>;

/// These two take reactive values only.
ValueRef zipValues(const std::vector<StreamRef>& sources, const ValueType& type, Zipper zipper);
ISubscription zipSubscribeValues(const std::vector<StreamRef>& sources, const ITracker& tracker, RowHandler onEvent);

StreamRef zipStreams(std::vector<StreamRef> sources, const EventType& type, Zipper zipper);
ISubscription zipSubscribeStreams(const std::vector<StreamRef>& sources, const ITracker& tracker, RowHandler onEvent);

}  // namespace brisk::rx
