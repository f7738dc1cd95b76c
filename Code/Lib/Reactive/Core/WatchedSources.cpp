#include "Code/Lib/Reactive/Core/WatchedSources.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "Code/Lib/Reactive/Core/ValueOps.h"

namespace brisk::rx {

std::vector<RxVersion> versionsOf(const std::vector<IRxVersioned>& sources) {
  std::vector<RxVersion> versions;
  versions.reserve(sources.size());
  for (const IRxVersioned& source : sources) versions.push_back(source.version());
  return versions;
}

bool anyVersionMoved(const std::vector<IRxVersioned>& sources, std::vector<RxVersion>& lastSeen) {
  if (sources.size() != lastSeen.size()) {
    throw std::invalid_argument(fmt::format("{} != {}, they should be identical!", sources.size(), lastSeen.size()));
  }
  bool hasChanged = false;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const RxVersion now = sources[i].version();
    hasChanged |= std::exchange(lastSeen[i], now) != now;
  }
  return hasChanged;
}

WatchedSources::WatchedSources(std::vector<IRxVersioned> sources)
    : _sources(std::move(sources)), _lastSeenVersions(versionsOf(_sources)) {}

bool WatchedSources::catchUp() { return anyVersionMoved(_sources, _lastSeenVersions); }

ValueRef WatchedSources::derive(const ValueType& type, const Compute& compute, SourceFn source) {
  const auto hasChanged = [self = Rc<WatchedSources>(this)] { return self->catchUp(); };
  return computedValue(type, compute, whenChanged(hasChanged, compute), std::move(source));
}

}  // namespace brisk::rx
