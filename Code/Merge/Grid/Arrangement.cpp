/*
 * Converts cells and units to and from the strings they are stored as, and picks the cell for a
 * new unit. An id that `getUnitById` does not know yields None instead of a unit.
 */
#include "Code/Merge/Grid/Arrangement.h"

#include "Code/Lib/Functional/Exts/Strings.h"
#include "Code/Lib/Functional/Log.h"
#include "Engine/Core/Format.h"

namespace brisk::merge {
namespace {

std::string textOf(Cell cell) { return format("{0}|{1}", cell.x, cell.y); }

Cell cellOf(std::string_view text) {
  const std::size_t bar = text.find('|');
  // Text without a bar, or with something other than a number on either side, gives the default
  // cell and no error.
  if (bar == std::string_view::npos) return {};
  const Option<int> x = Exts::parseInt(text.substr(0, bar));
  const Option<int> y = Exts::parseInt(text.substr(bar + 1));
  return x && y ? Cell(*x, *y) : Cell();
}

}  // namespace

Option<Cell> findFreeSpot(const Arrangement& occupied) {
  for (const int row : {2, 1, 0}) {
    // With (2, 2) taken the next choice is (1, 2), then (3, 2), and the edges come last.
    for (const int column : {2, 1, 3, 0, 4}) {
      if (!occupied.contains({column, row})) return Some::a(Cell(column, row));
    }
  }
  Log::error("No free spot found in grid to spawn unit.");
  return None;
}

PrefValVec2IntUnitDictionary::PrefValVec2IntUnitDictionary(const std::string& key, const GetUnitById& getUnitById)
    : PrefValDictionary(
          key, textOf, cellOf, [](const Template<MergeMainUnit>& unit) { return unit.template_()->id(); },
          [getUnitById](const std::string& id) {
            return getUnitById(id).map([](Handle<MergeMainUnit> unit) { return Template<MergeMainUnit>(unit); });
          }) {}

}  // namespace brisk::merge
