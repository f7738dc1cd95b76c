#pragma once

#include <string>

#include "Code/Frame/ICommonGameState.h"
#include "Code/Frame/MainUnitPreviewData.h"
#include "Code/Lib/Reactive/RxRef.h"

namespace brisk {

class IMainUnitData;
struct CommonGameInitData;

/// Which unit a mode shows, and what it wears: the selected one in its equipment, or what the shop is trying on.
///
///     preview.dataRx().subscribeWithSubTracker(tracker, [](const MainUnitPreviewData& look, const ITracker& shown) {
///       const auto unit = instantiate(templateOf(look->unitId), roadTr);
///       destroyWith(shown, unit->sceneObject());
///       dress(unit, look);
///     });
class UnitPreview {
 public:
  UnitPreview(const CommonGameInitData& cgid, const IRxVal<ICommonGameState>& state,
              const IRxVal<std::string>& selectedUnit);

  /// For the shop to write. It counts only while the shop is open.
  const IRxRef<Option<MainUnitPreviewData>>& temporary() const { return _temporary; }
  /// A new record whenever the selection, any equipment or the shop's choice changes.
  const IRxVal<MainUnitPreviewData>& dataRx() const { return _dataRx; }
  /// The cheapest background until one is chosen; an empty handle in a game without any.
  const IRxVal<Handle<BackgroundSprite>>& backgroundRx() const { return _backgroundRx; }

 private:
  IRxRef<Option<MainUnitPreviewData>> _temporary = RxRef<Option<MainUnitPreviewData>>(None);
  IRxVal<MainUnitPreviewData> _dataRx;
  IRxVal<Handle<BackgroundSprite>> _backgroundRx;
};

/// Puts the paint, the accessories and the trail on a fresh copy of a unit. Place it first: the trail starts there.
void dress(Handle<IMainUnitData> unit, const MainUnitPreviewData& look);

/// Sends the analytics event `event`, with the unit's id under `unitKey`, and what it wears.
void logChosenUnit(const MainUnitPreviewData& look, const std::string& event = "ChooseUnit",
                   const std::string& unitKey = "unit");

/// As analytics reports them: "HeadTop:crown,BodyBack:wings".
std::string accessoriesText(const ReadOnlyDict<EditorBoxType, std::string>& worn);

}  // namespace brisk
