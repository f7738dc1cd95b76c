#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Code/Lib/Functional/Log.h"
#include "Engine/Core/Random.h"

namespace brisk {

namespace detail {

template <class List>
int countOf(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
ElementOf<const List> elementAt(const List& list, int index) {
  if (index < 0 || index >= countOf(list)) throw std::out_of_range("There is no element to choose");
  return *std::next(std::begin(list), index);
}

/// Lays the weights end to end and answers the element on which the draw lands.
template <class List, class Weight, class Draw>
ElementOf<const List> pickByWeight(const List& list, Weight weightOf, Draw draw, const char* fallThroughMessage) {
  float total = 0;
  int index = 0;
  for (const auto& element : list) total += weightOf(element, index++);

  float remaining = draw(total);
  index = 0;
  for (const auto& element : list) {
    const float weight = weightOf(element, index++);
    if (remaining < weight) return element;
    remaining -= weight;
  }
  Log::error(fallThroughMessage);
  return elementAt(list, countOf(list) - 1);
}

inline float drawFrom0(float max) { return Random::range(0.0F, max); }

}  // namespace detail

/// The picks draw from the game's shared generator. Those that answer no `Option` throw `std::out_of_range` for an
/// empty list.
namespace Exts {

/// A caller's own draw: a number from 0 up to `max`.
using RandomFloatFrom0 = std::function<float(float max)>;

template <class List>
ElementOf<const List> random(const List& list) {
  return detail::elementAt(list, Random::range(0, detail::countOf(list)));
}

template <class List>
Option<ElementOf<const List>> randomSafe(const List& list) {
  if (std::size(list) == 0) return None;
  return Some::a(random(list));
}

/// Shuffles in place.
template <class List>
void randomSort(List& list) {
  for (int i = detail::countOf(list) - 1; i > 0; --i) {
    const int j = Random::range(0, i + 1);
    if (j != i) std::iter_swap(std::begin(list) + i, std::begin(list) + j);
  }
}

/// `weight` takes an element, or an element and its index, and may be called twice for each. Every element keeps a
/// chance, however low its weight.
template <class List, class Weight>
ElementOf<const List> randomWeighted(const List& list, Weight weight, const RandomFloatFrom0& customRandom = {}) {
  const auto floored = [&](const auto& element, int index) {
    constexpr float leastWeight = 0.001F;
    return std::max(leastWeight, static_cast<float>(detail::invokeAt(weight, element, index)));
  };
  const auto draw = [&](float total) { return customRandom ? customRandom(total) : detail::drawFrom0(total); };
  return detail::pickByWeight(list, floored, draw, "randomWeighted: should not happen");
}

template <class List, class Weight>
Option<ElementOf<const List>> randomWeightedSafe(const List& list, Weight weight,
                                                 const RandomFloatFrom0& customRandom = {}) {
  if (std::size(list) == 0) return None;
  return Some::a(randomWeighted(list, std::move(weight), customRandom));
}

/// Unlike in `randomWeighted`, a weight of 0 rules an entry out.
template <class List, class Weight>
ElementOf<const List> rollWeightTable(const List& table, Weight weight) {
  const auto plain = [&](const auto& entry, int) { return static_cast<float>(std::invoke(weight, entry)); };
  // Kept as is: logs are matched on this exact text, its misspelt name included.
  return detail::pickByWeight(table, plain, detail::drawFrom0, "rollWightTable: should not happen");
}

/// A scattered index below `arrayLength` that depends only on the cell, so that a tile built twice looks the same.
/// Throws `std::out_of_range` for a length below 1.
int getRandomIndexInArray2D(int x, int y, int arrayLength);

}  // namespace Exts

}  // namespace brisk
