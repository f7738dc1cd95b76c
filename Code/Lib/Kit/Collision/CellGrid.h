#pragma once

#include <cstddef>
#include <vector>

#include "Code/Lib/Kit/Collision/GridGeometry.h"

namespace brisk {

/// Files items under the cells of an endless plane. The plane is wrapped onto a fixed table of chains, whose links are
/// reused, so that moving an item allocates nothing.
template <class Item>
class CellGrid {
 public:
  void add(Item item, const CellRange& range) {
    range.visitCells([&](Vector2Int cell) {
      const int link = takeLink();
      int& head = _heads[chainOf(cell)];
      at(link) = {item, cell, head};
      head = link;
      return true;
    });
  }

  /// `range` is the one under which it was added. Not during `visit`.
  void remove(Item item, const CellRange& range) {
    range.visitCells([&](Vector2Int cell) {
      int* toLink = &_heads[chainOf(cell)];
      while (at(*toLink).item != item || at(*toLink).cell != cell) toLink = &at(*toLink).next;
      const int link = *toLink;
      *toLink = at(link).next;
      at(link).next = _firstFree;
      _firstFree = link;
      return true;
    });
  }

  /// Hands over the cell's items, newest first, until `visitor` answers false, which is passed on. It may add items.
  template <class Visitor>
  bool visit(Vector2Int cell, Visitor&& visitor) {
    for (int link = _heads[chainOf(cell)]; link != none; link = at(link).next) {
      if (at(link).cell == cell && !visitor(Item(at(link).item))) return false;
    }
    return true;
  }

 private:
  static constexpr int none = -1;
  /// Playing fields are narrow and long.
  static constexpr std::size_t columns = 32;
  static constexpr std::size_t rows = 512;

  struct Link {
    Item item{};
    Vector2Int cell;
    int next = none;
  };

  static std::size_t chainOf(Vector2Int cell) {
    return static_cast<std::size_t>(cell.x) % columns * rows + static_cast<std::size_t>(cell.y) % rows;
  }

  Link& at(int link) { return _links[static_cast<std::size_t>(link)]; }

  int takeLink() {
    if (_firstFree == none) {
      _links.emplace_back();
      return static_cast<int>(_links.size()) - 1;
    }
    const int link = _firstFree;
    _firstFree = at(link).next;
    return link;
  }

  std::vector<int> _heads = std::vector<int>(columns * rows, none);
  std::vector<Link> _links;
  int _firstFree = none;
};

}  // namespace brisk
