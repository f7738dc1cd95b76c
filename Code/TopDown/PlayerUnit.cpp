/*
 * Keeps one hero in the scene that matches the chosen look. The stored selection feeds the
 * preview, and each look the preview reports leads to `rebuild`, whose tracker bounds the life of
 * that hero.
 */
#include "Code/TopDown/PlayerUnit.h"

#include "Code/Frame/UnitSelection.h"
#include "Code/TopDown/Run.h"
#include "Engine/Assets/Instantiate.h"

namespace brisk::topdown {

// `_preview` is built from `_selectedUnit`, so the two members must stay declared in that order.
PlayerUnit::PlayerUnit(const Run& run, Arena& arena)
    : _run(run),
      _arena(arena),
      _selectedUnit(loadSelectedUnit("selectedUnitTDS", run.game.allUnitTemplates())),
      _preview(run.cgid, run.state, _selectedUnit) {
  _preview.dataRx().subscribeWithSubTracker(
      run.levelTracker, [this](const MainUnitPreviewData& look, const ITracker& tracker) { rebuild(look, tracker); });
}

void PlayerUnit::rebuild(const MainUnitPreviewData& look, const ITracker& tracker) {
  const auto original = unitTemplateOrFirst(_run.game.allUnitTemplates(), look->unitId).as<TopDownGameMainUnit>();
  const auto unit = instantiate(original, _run.dfg().roadTr);
  if (_mainUnit) {
    // The predecessor is doomed, but lasts to the end of the frame.
    unit->owner().setPosition(_mainUnit->sceneObject()->position());
    // Hidden at once, or two heroes would stand in the same place for the rest of the frame.
    _mainUnit->sceneObject()->setActive(false);
  }
  destroyWith(tracker, unit->sceneObject());
  dress(unit, look);
  logChosenUnit(look);
  // The threshold is that of sub-level 0, however far the run has come when the look changes.
  _mainUnit = std::make_unique<TopDownGameMainUnit::Init>(unit, /*extraHealth=*/0, _arena,
                                                          _run.worldData().mainHealthThreshold(0), tracker);
}

}  // namespace brisk::topdown
