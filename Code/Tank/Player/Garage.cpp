/*
 * Settles which tank is selected for this level and replaces the run's live tank when the preview
 * reports a new look. The constructor loads the selection before it builds the preview from it,
 * and loading already uses _unlockedTanks, so these fields must keep their order. A tank that was
 * rolled out is tied to the tracker of its look.
 */
#include "Code/Tank/Player/Garage.h"

#include "Code/Frame/UnitSelection.h"
#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/Run/RunContext.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Format.h"

namespace brisk::tank {
namespace {

/// A stored id may outlive its tank.
Handle<Tank> templateOrCheapest(const ReadOnlyList<Handle<Tank>>& tanks, const Option<std::string>& id) {
  for (const Handle<Tank> tank : tanks) {
    if (Some::a(tank->id()) == id) return tank;
  }
  // No id simply asks for the cheapest, so only an id without a match is logged.
  if (id) Log::error("There is no tank template with the id " + *id);
  return cheapestUnit(std::vector<Handle<IMainUnitData>>(tanks.begin(), tanks.end())).as<Tank>();
}

}  // namespace

Garage::Garage(RunContext& run)
    : _run(run),
      _unlockedTanks(PrefValStringArray("unlockedTanks")),
      _selectedTank(loadSelection()),
      _preview(run.cgid, run.state, _selectedTank) {
  _preview.dataRx().subscribeWithSubTracker(
      run.mainTracker(),
      [this](const MainUnitPreviewData& look, const ITracker& whileShown) { rollOut(look, whileShown); });
}

IRxRef<std::string> Garage::loadSelection() const {
  const auto& tanks = _run.backing._tankTemplates;
  IRxRef<std::string> selected =
      PrefValString(format("selectedTank{0}", _run.level()), templateOrCheapest(tanks, None)->id());
  const std::string id = templateOrCheapest(tanks, Some::a(selected.value()))->id();
  // Writing the replacement back keeps a missing tank from being looked up again at the next load.
  if (id != selected.value()) selected.set(id);
  if (!_unlockedTanks.value().contains(id)) appendId(_unlockedTanks, id);
  return selected;
}

void Garage::rollOut(const MainUnitPreviewData& look, const ITracker& whileShown) const {
  const auto tank =
      instantiate(templateOrCheapest(_run.backing._tankTemplates, Some::a(look->unitId)), _run.dfg().roadTr);
  destroyWith(whileShown, tank->sceneObject());
  dress(tank, look);
  logChosenUnit(look, "ChooseTank", "tank");
  // Set last, so that whoever follows the run's tank gets it dressed.
  _run.tank.set(tank);
}

}  // namespace brisk::tank
