#pragma once

#include <algorithm>
#include <vector>

namespace brisk {

/// Whether following `nestedIn` from `start` ever leads back to it.
template <class Node, class NestedIn>
bool containsItself(Node start, NestedIn nestedIn) {
  std::vector<Node> reached{start};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const Node nested : nestedIn(reached[i])) {
      if (nested == start) return true;
      if (std::find(reached.begin(), reached.end(), nested) == reached.end()) reached.push_back(nested);
    }
  }
  return false;
}

}  // namespace brisk
