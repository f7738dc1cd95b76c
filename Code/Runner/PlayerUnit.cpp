/*
 * Holds the unit on the road and replaces it whenever the preview reports another look. The
 * constructor subscribes to the game state for analytics and to the look for `rebuild`, which
 * makes the new unit, dresses it and refills its health. Position and health limits are read from
 * the current unit, so they need one to have been built.
 */
#include "Code/Runner/PlayerUnit.h"

#include "Code/Economy/Currencies.h"
#include "Code/Frame/UnitSelection.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Code/Runner/Run.h"
#include "Code/Services/FirebaseInit.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Render/Effects/Trail.h"

namespace brisk::runner {
namespace {

// The idle animation also runs during play; it stops in the states not listed here, such as
// `Dead`.
bool idlesIn(const ICommonGameState& state) {
  using State = ICommonGameState;
  return state.is<State::MainMenu, State::OfflineEarnings, State::Playing, State::Shop, State::SpinWheel,
                  State::DailyRewards>();
}

}  // namespace

PlayerUnit::PlayerUnit(const Run& run)
    : _run(run),
      _selectedUnit(loadSelectedUnit("selectedUnit", run.game.allUnitTemplates())),
      _preview(run.cgid, run.state, _selectedUnit) {
  run.state.subscribe(run.dfg().tracker, [this](const ICommonGameState& state) {
    FirebaseInit::logAnalytics("state_change", {{"state", state.toString()}});
    // Logged as play begins, so the stats show what the run starts with.
    if (state.is<ICommonGameState::Playing>()) logStatsToAnalytics();
  });
  _preview.dataRx().subscribeWithSubTracker(
      run.dfg().tracker, [this](const MainUnitPreviewData& look, const ITracker& tracker) { rebuild(look, tracker); });
}

Vector3 PlayerUnit::position() const { return _mainUnit->owner().position(); }

float PlayerUnit::maxHealth() const { return static_cast<float>(_mainUnit->initialHealth()); }

// Reports 0 once the state is `Dead`, whatever `_health` still holds. Otherwise 30 of 120 gives
// 0.25.
float PlayerUnit::healthPercentage() const {
  return _run.state.value().is<ICommonGameState::Dead>() ? 0 : _health / maxHealth();
}

void PlayerUnit::setHealth(float health) { _health = math::clamp(health, 0.F, maxHealth()); }

void PlayerUnit::snapToRoad(float horizontalOffset) const {
  const auto place = _run.road.getPositionOnRoadLine(_run.traveled(), -horizontalOffset);
  // Without a place on the road line the unit stays where it is.
  if (!place) return;
  _mainUnit->owner().setLocalPosition(Exts::withY(place->point, 0));
  // Otherwise the trail would stretch across the whole jump.
  if (const auto trail = _mainUnit->maybeTrailRenderer()) (*trail)->clear();
}

// A unit with no accessory, paint or trail equipped is logged with "-" in that field.
void PlayerUnit::logStatsToAnalytics() const {
  const Currencies& stored = Currencies::instance();
  const std::string unit = _selectedUnit.value();
  FirebaseInit::logAnalytics(
      "generic_game_stats", {{"unit", unit},
                             {"level", _run.level()},
                             {"bg", stored.selectedBackground.value()},
                             {"soft", stored.softCurrency.value()},
                             {"acc", stored.equippedAccessories.value().get_(unit).map(accessoriesText).getOrElse("-")},
                             {"pnt", stored.equippedPaints.value().get_(unit).getOrElse("-")},
                             {"trl", stored.equippedTrails.value().get_(unit).getOrElse("-")}});
}

void PlayerUnit::rebuild(const MainUnitPreviewData& look, const ITracker& tracker) {
  const auto original = unitTemplateOrFirst(_run.game.allUnitTemplates(), look->unitId).as<GenericMainUnit>();
  // The predecessor is doomed, but lasts to the end of the frame.
  const SceneObject& pose = (_mainUnit ? _mainUnit : original)->owner();
  // The first unit takes the pose of its template, later ones that of their predecessor, so a new
  // look doesn't move the unit along the road.
  const auto unit = instantiate(original, pose.position(), pose.rotation(), _run.dfg().roadTr);
  // Hidden at once, or both units would be seen until the frame ends.
  if (_mainUnit) _mainUnit->owner().setActive(false);
  // The tracker belongs to this look, so the next look destroys this unit.
  destroyWith(tracker, unit->sceneObject());

  dress(unit, look);
  if (const auto tween = unit->maybeChooseTween()) (*tween)->manager().play();
  logChosenUnit(look);
  // Uses the same tracker, so the subscription doesn't outlive the unit it captures.
  _run.state.map(idlesIn).subscribe(tracker, [unit](bool idles) { unit->setIdleAnimPlaying(idles); });
  _mainUnit = unit;
  // Must follow the assignment above, because `maxHealth` reads `_mainUnit`.
  _health = maxHealth();
}

}  // namespace brisk::runner
