/*
 * Records the versions of a list of sources and later compares them with the current ones, which
 * tells a derived value whether its inputs have moved.
 */
#include "Code/Lib/Reactive/RecomputeValue.h"

#include <fmt/core.h>

#include <stdexcept>

namespace brisk::RecomputeValue {

std::vector<RxVersion> getLastSeenVersions(const std::vector<IRxVersioned>& collection) {
  std::vector<RxVersion> versions;
  versions.reserve(collection.size());
  for (const IRxVersioned& source : collection) versions.push_back(source.version());
  return versions;
}

bool checkForAnyVersionChange(const std::vector<IRxVersioned>& collection, std::vector<RxVersion>& lastSeenVersions) {
  // Entries pair up by index, so unequal lengths throw before anything is stored.
  if (collection.size() != lastSeenVersions.size()) {
    throw std::invalid_argument(
        fmt::format("{} != {}, they should be identical!", collection.size(), lastSeenVersions.size()));
  }
  // Seen 3 and 7, now 4 and 8: both are stored, so the next call answers false.
  bool hasChanged = false;
  for (std::size_t i = 0; i < collection.size(); ++i) {
    hasChanged |= checkForValueChange(collection[i].version(), lastSeenVersions[i]);
  }
  return hasChanged;
}

}  // namespace brisk::RecomputeValue
