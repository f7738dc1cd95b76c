/*
 * Merges the shop's tried-on look, the selected unit and the stored equipment into one reactive
 * look, from which the background is derived in turn. The merge runs again when one of its inputs
 * changes, so subscribers get a finished record and need not look up ids themselves. The free
 * functions then take such a record: one puts it on a unit, the others turn it into analytics
 * text.
 */
#include "Code/Frame/UnitPreview.h"

#include <algorithm>

#include "Code/Economy/BackgroundSprite.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/IMainUnitData.h"
#include "Code/Economy/PaintSlot.h"
#include "Code/Economy/TrailItem.h"
#include "Code/Frame/CommonGameInitData.h"
#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/Services/FirebaseInit.h"
#include "Engine/Core/EnumNames.h"

namespace brisk {
namespace {

using Accessories = ReadOnlyDict<EditorBoxType, Handle<AccessoryItem>>;
using IdByUnit = ReadOnlyDict<std::string, std::string>;
using MaybePreview = Option<MainUnitPreviewData>;

// None without an id, and also for an id that no item carries, so a stored id whose item has left
// the game counts as nothing equipped.
template <class Item>
Option<Handle<Item>> withId(const ReadOnlyList<Handle<Item>>& items, const Option<std::string>& id) {
  if (!id) return None;
  return Exts::firstOpt(items, [&](Handle<Item> item) { return item->id() == *id; });
}

// Nothing worn becomes an empty string, so the analytics event keeps the same parameters for every
// look.
template <class Item>
std::string idOf(const Option<Handle<Item>>& item) {
  return item ? (*item)->id() : std::string();
}

Accessories lookUp(const WornAccessories& worn, const AccessoryCatalogue& catalogue) {
  Accessories::Entries found;
  for (const auto& place : worn) {
    // The catalogue is keyed by item, hence the search by id. An id that is not in it leaves its
    // box out of the result.
    const auto entry = Exts::firstOpt(catalogue, [&](const auto& sold) { return sold.first->id() == place.second; });
    if (entry) found.set(place.first, entry->first);
  }
  return found;
}

IRxVal<MainUnitPreviewData> compose(const CommonGameInitData& cgid, const IRxVal<MaybePreview>& triedOnRx,
                                    const IRxVal<std::string>& selectedUnit) {
  const Currencies& stored = Currencies::instance();
  // The captures are copies, so the mapping holds no reference to cgid when it runs again later.
  return zip(triedOnRx, selectedUnit, stored.equippedPaints, stored.equippedAccessories, stored.equippedTrails,
             stored.selectedBackground,
             [paintSlots = cgid.paintSlots, catalogue = cgid.accessoryItems, trailItems = cgid.trailItems,
              backgrounds = cgid.dfg.backgrounds](const MaybePreview& triedOn, const std::string& selected,
                                                  const IdByUnit& paints,
                                                  const ReadOnlyDict<std::string, WornAccessories>& accessories,
                                                  const IdByUnit& trails, const std::string& background) {
               // A tried-on look replaces the selected one as a whole, including its accessories:
               // an empty set there stays empty and does not fall back to the stored ones.
               const MainUnitPreviewData base = triedOn.getOrElse(MainUnitPreviewData({
                   .unitId = selected,
                   .accessory = lookUp(accessories.get_(selected).getOrElse({}), catalogue),
               }));
               // Paint, trail and background fall back one by one to what is stored. The lookups
               // use the base's unit: trying on unit B without a paint while A is selected shows
               // B's equipped paint, not A's.
               return MainUnitPreviewData({
                   .unitId = base->unitId,
                   .paint = base->paint | withId(paintSlots, paints.get_(base->unitId)),
                   .accessory = base->accessory,
                   .trail = base->trail | withId(trailItems, trails.get_(base->unitId)),
                   .background = base->background | withId(backgrounds, Some::a(background)),
               });
             });
}

IRxVal<Handle<BackgroundSprite>> backgroundOf(const IRxVal<MainUnitPreviewData>& dataRx,
                                              const ReadOnlyList<Handle<BackgroundSprite>>& backgrounds) {
  // Without this return, min_element would answer the end iterator, which must not be
  // dereferenced.
  if (backgrounds.empty()) return RxVal::a(Handle<BackgroundSprite>());
  const auto cheapest = *std::min_element(backgrounds.begin(), backgrounds.end(), [](auto a, auto b) {
    return a->priceSoftCurrency() < b->priceSoftCurrency();
  });
  return dataRx.map([cheapest](const MainUnitPreviewData& look) { return look->background.getOrElse(cheapest); });
}

}  // namespace

UnitPreview::UnitPreview(const CommonGameInitData& cgid, const IRxVal<ICommonGameState>& state,
                         const IRxVal<std::string>& selectedUnit) {
  // Outside the shop the written value is ignored but not erased, so it counts again at the next
  // visit unless it has been overwritten.
  const IRxVal<MaybePreview> triedOn =
      zip(_temporary, state, [](const MaybePreview& temporary, const ICommonGameState& now) {
        return now.is<ICommonGameState::Shop>() ? temporary : MaybePreview();
      });
  _dataRx = compose(cgid, triedOn, selectedUnit);
  // Has to follow the line above, since it maps the _dataRx assigned there.
  _backgroundRx = backgroundOf(_dataRx, cgid.dfg.backgrounds);
}

void dress(Handle<IMainUnitData> unit, const MainUnitPreviewData& look) {
  if (look->paint) (*look->paint)->applyFromTemplate(unit);
  for (const auto& [box, accessory] : look->accessory) accessory->spawnThisInsideUnit(unit, box);
  if (look->trail) unit->replaceTrail(*look->trail);
}

void logChosenUnit(const MainUnitPreviewData& look, const std::string& event, const std::string& unitKey) {
  WornAccessories::Entries worn;
  for (const auto& [box, accessory] : look->accessory) worn.set(box, accessory->id());
  FirebaseInit::logAnalytics(event, {{unitKey, look->unitId},
                                     {"paint", idOf(look->paint)},
                                     {"acc", accessoriesText(std::move(worn))},
                                     {"trail", idOf(look->trail)}});
}

// The boxes go out under their enum names, so renaming a value of EditorBoxType changes what
// analytics receives.
std::string accessoriesText(const WornAccessories& worn) {
  return Exts::mkStr(
      worn, [](const auto& place) { return std::string(enumName(place.first)) + ":" + place.second; }, ",");
}

}  // namespace brisk
