/*
 * Builds the record for a mode from its unit templates: their paints are joined into one list, and
 * the accessory catalogue is cut down to what they can wear.
 */
#include "Code/Frame/CommonGameInitData.h"

#include <algorithm>
#include <vector>

#include "Code/Economy/IMainUnitData.h"
#include "Code/Frame/IGameControlData.h"

namespace brisk {
namespace {

using Units = ReadOnlyList<Handle<IMainUnitData>>;

ReadOnlyList<Handle<PaintSlot>> paintsOf(const Units& units) {
  std::vector<Handle<PaintSlot>> paints;
  // Keeps the order of the units; a paint that two units list appears twice.
  for (const auto unit : units) paints.insert(paints.end(), unit->paintSlots().begin(), unit->paintSlots().end());
  return paints;
}

AccessoryCatalogue accessoriesThatFit(const AccessoryCatalogue& catalogue, const Units& units) {
  const auto someUnitHas = [&](EditorBoxType box) {
    return std::any_of(units.begin(), units.end(),
                       [box](Handle<IMainUnitData> unit) { return unit->editorBoxPlacementDatas().contains(box); });
  };
  AccessoryCatalogue::Entries fitting;
  for (const auto& [item, slot] : catalogue) {
    const auto& boxes = item->editorBoxTypes();
    // One shared box is enough: an item for boxes A and B stays if some unit has only B. An item
    // without boxes is dropped.
    if (std::any_of(boxes.begin(), boxes.end(), someUnitHas)) fitting.set(item, slot);
  }
  return fitting;
}

}  // namespace

CommonGameInitData CommonGameInitData::forMode(const IGameControlData& mode, int level, const DataFromGameData& dfg) {
  const Units units = mode.allUnitTemplates();
  // dfg goes in whole, so its own catalogue remains unfiltered beside the fitting one.
  return {level, dfg, paintsOf(units), accessoriesThatFit(dfg.accessoryItems, units), mode.trailItems()};
}

}  // namespace brisk
