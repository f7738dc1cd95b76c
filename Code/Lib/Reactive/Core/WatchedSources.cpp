#include "Code/Lib/Reactive/Core/WatchedSources.h"

#include "Code/Lib/Reactive/RecomputeValue.h"

namespace brisk::rx {

WatchedSources::WatchedSources(std::vector<IRxVersioned> sources)
    : _sources(std::move(sources)), _lastSeenVersions(RecomputeValue::getLastSeenVersions(_sources)) {}

bool WatchedSources::catchUp() { return RecomputeValue::checkForAnyVersionChange(_sources, _lastSeenVersions); }

ValueRef WatchedSources::derive(const ValueType& type, const Compute& compute, SourceFn source) {
  const auto hasChanged = [self = Rc<WatchedSources>(this)] { return self->catchUp(); };
  return computedValue(type, compute, whenChanged(hasChanged, compute), std::move(source));
}

}  // namespace brisk::rx
