/*
 * Keeps a list of the live `LoadTimeReset` objects, which enter it on construction and leave it on
 * destruction, and calls their functions in sorted order.
 */
#include "Engine/Core/LoadTimeReset.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Guarded.h"

namespace brisk {
namespace {

// A local static exists before the first constructor needs it, whichever source file that is in.
std::vector<const LoadTimeReset*>& registered() {
  static std::vector<const LoadTimeReset*> resets;
  return resets;
}

}  // namespace

LoadTimeReset::LoadTimeReset(std::string_view name, void (*reset)(), ResetOrder order)
    : _name(name), _reset(reset), _order(order) {
  registered().push_back(this);
}

LoadTimeReset::~LoadTimeReset() { std::erase(registered(), this); }

void LoadTimeReset::runAll() {
  // Sorting a copy leaves the list itself in registration order.
  auto resets = registered();
  std::stable_sort(resets.begin(), resets.end(), [](const LoadTimeReset* a, const LoadTimeReset* b) {
    return std::pair(a->_order, a->_name) < std::pair(b->_order, b->_name);
  });
  for (const LoadTimeReset* entry : resets) {
    guarded({}, entry->_reset);
  }
}

}  // namespace brisk
