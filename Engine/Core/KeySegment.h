#pragma once

#include <algorithm>
#include <vector>

namespace brisk {

template <class Key>
void sortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The keys on either side of a moment, and how far it has come from one to the other.
template <class Key>
struct KeySegment {
  const Key& from;
  const Key& to;
  float fraction;
};

/// `keys` are sorted and not empty. Outside them, both ends of the segment are the nearest key.
template <class Key>
KeySegment<Key> segmentAt(const std::vector<Key>& keys, float time) {
  const auto next = std::partition_point(keys.begin(), keys.end(), [time](const Key& key) { return key.time <= time; });
  if (next == keys.begin()) return {keys.front(), keys.front(), 0};
  if (next == keys.end()) return {keys.back(), keys.back(), 0};
  const Key& previous = *(next - 1);
  return {previous, *next, (time - previous.time) / (next->time - previous.time)};
}

}  // namespace brisk
