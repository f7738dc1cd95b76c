#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace brisk {

/// Sorts by a key that `drawKey` gives each item once, in order. Items with equal keys keep their order.
template <class Item, class DrawKey>
std::vector<Item> inRandomOrder(const std::vector<Item>& items, DrawKey drawKey) {
  std::vector<std::pair<decltype(drawKey()), std::size_t>> order;
  order.reserve(items.size());
  for (std::size_t index = 0; index < items.size(); ++index) order.emplace_back(drawKey(), index);
  std::sort(order.begin(), order.end());

  std::vector<Item> shuffled;
  shuffled.reserve(items.size());
  for (const auto& keyed : order) shuffled.push_back(items[keyed.second]);
  return shuffled;
}

}  // namespace brisk
