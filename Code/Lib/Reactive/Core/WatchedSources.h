#pragma once

#include <cstddef>
#include <vector>

#include "Code/Lib/Reactive/IRxVersioned.h"

namespace brisk::rx {

std::vector<RxVersion> versionsOf(const std::vector<IRxVersioned>& sources);

/// Brings every entry of `lastSeen` up to date, also after the first change, and tells whether any had moved. Throws
/// `std::invalid_argument` when the lengths differ.
bool anyVersionMoved(const std::vector<IRxVersioned>& sources, std::vector<RxVersion>& lastSeen);

/// The sources of a derived value, each with the version that the value has accounted for.
class WatchedSources : public RefCounted {
 public:
  explicit WatchedSources(std::vector<IRxVersioned> sources);

  std::size_t size() const { return _sources.size(); }
  Value& operator[](std::size_t index) const { return _sources[index].node(); }

  /// Accounts for the current version of every source, and tells whether any had moved.
  bool catchUp();

  /// A value that starts at what `compute` gives, and takes that again on a read that finds a source changed.
  ValueRef derive(const ValueType& type, const Compute& compute, SourceFn source);

  /// Calls `onChange(index, value)` for each later change of a source, which then counts as accounted for.
  template <class OnChange>
  ISubscription connect(const OnChange& onChange) {
    std::vector<ISubscription> links;
    links.reserve(size());
    for (std::size_t index = 0; index < size(); ++index) {
      Value& source = (*this)[index];
      RxVersion& lastSeen = _lastSeenVersions[index];
      links.push_back(
          source.linkChanges([self = Rc<WatchedSources>(this), &source, &lastSeen, index, onChange](const void* value) {
            lastSeen = source.deliveredVersion();
            onChange(index, value);
          }));
    }
    return joinSubscriptions(std::move(links));
  }

 private:
  std::vector<IRxVersioned> _sources;
  std::vector<RxVersion> _lastSeenVersions;
};

}  // namespace brisk::rx
