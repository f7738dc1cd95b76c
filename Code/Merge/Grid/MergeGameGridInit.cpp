/*
 * Stands units on a grid's cells and keeps a fighter and a health bar for each. Enemies are
 * spawned once from an army and stay until the level ends, while the player's side follows the
 * shown arrangement, each unit living as long as the tracker of its entry. Both ways go through
 * `spawn`, which ties the list entry, the scene copy and the bar to the tracker it is given.
 */
#include "Code/Merge/Grid/MergeGameGridInit.h"

#include "Code/Frame/DamageNumbers.h"
#include "Code/Frame/UnitSelection.h"
#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Reactive/ListSynchronization.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Lib/UI/Widgets/ScreenSpaceHealthBarUI.h"
#include "Code/Merge/Level.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/MathFormatters.h"
#include "Engine/UI/Image.h"

namespace brisk::merge {
namespace {

// The middle of the rearmost row.
constexpr Cell firstUnitCell{2, 2};
constexpr Vector3 healthBarOffset{0, 0.9F, 0};

}  // namespace

void MergeGameGrid::Init::showEnemies(const Arrangement& army) {
  for (const auto& [cell, unit] : army) {
    if (spawn(cell, unit, true, _level.levelTracker)) {
      _damageNumbers.raiseMaxValueSeen(static_cast<float>(unit.template_()->initialHealth()));
    } else {
      Log::error(format("Enemy cell at ({0}, {1}) not found in grid cells.", cell.x, cell.y));
    }
  }
}

void MergeGameGrid::Init::followPlayerUnits() {
  const GridState& grid = _level.grid;
  // This comes before the snapshot, so that the first unit is marked as seen and counted like the
  // stored ones.
  if (grid.shown().value().empty()) grid.place(firstUnitCell, Template(_level.game.firstMeleeUnitTemplate()));
  const Arrangement atStart = grid.shown().value();
  for (const auto& [cell, unit] : atStart) _level.markSeen(unit.template_());
  // Set before the synchronization begins, so that the units present at the start do not count as
  // new.
  _unitsCountForPlayingSpawnAnim = atStart.count();

  using Item = std::pair<Cell, Template<MergeMainUnit>>;
  // An entry is a cell together with its unit, so a unit that moves to another cell is spawned
  // there afresh.
  mapAndDetectChangesToArraysAndSynchronizeThemWithTrackers(
      grid.shown(), _level.levelTracker, [](const Arrangement& units) { return units; },
      [this](const Item& item, const Arrangement&, const ITracker& whileThere) {
        const Option<Fighter> fighter = spawn(item.first, item.second, false, whileThere);
        if (fighter) celebrateIfNew(**fighter);
        return fighter;
      },
      [](const Item&, const Arrangement&, const Fighter&) {},
      [](const Item&, const Arrangement&, const Fighter& kept) { return kept; },
      [](const auto&, const Arrangement&) { return nothing; });
}

Option<Fighter> MergeGameGrid::Init::spawn(Cell at, Template<MergeMainUnit> unit, bool isEnemy,
                                           const ITracker& tracker) {
  const auto cell = _backing->cell(at);
  // Leaves before anything is created, so a missing cell needs no cleanup.
  if (!cell) return None;
  const auto copy = instantiate(unit.template_(), cell->sceneObject());
  const auto showDamage = [this](float value, Vector3 position, Option<Color> color) {
    _damageNumbers.spawn(value, position, color);
  };
  const auto fighter =
      std::make_shared<MergeMainUnit::Init>(copy, isEnemy, showDamage, Clock::time(), !_level.game.isAutomated());
  addHealthBar(*fighter, tracker);
  _spawnedUnits.push_back(fighter);
  // Drops only the list's share of the fighter. A projectile holds it weakly and so does not keep
  // it alive.
  tracker.track([this, fighter] { std::erase(_spawnedUnits, fighter); });
  destroyWith(tracker, copy->sceneObject());
  return Some::a(fighter);
}

void MergeGameGrid::Init::addHealthBar(const MergeMainUnit::Init& fighter, const ITracker& tracker) const {
  const auto unit = fighter.backing();
  // Gives None once no health is left. The maximum is read once, here.
  const auto fillRx = fighter.healthLeft().map(
      [max = fighter.maxHealth()](float left) { return Some::opt(left > 0, std::pair(left, max)); });
  const auto bar = instantiate(_healthBarTemplate, _healthBarTemplate->owner().parent());
  // `levelRequired` counts from 0 and the label from 1: a unit of level 0 reads "1". The icon is
  // looked up with the uncorrected number.
  bar->setup(unit->sceneObject(), tracker, fillRx, healthBarOffset, RxVal::a(std::to_string(unit->levelRequired() + 1)),
             RxVal::a(_backing->levelIcon(unit->levelRequired())));
  bar->fill()->setColor(fighter.isEnemy() ? Color::red() : Color::green());
  destroyWith(tracker, bar->sceneObject());
}

void MergeGameGrid::Init::celebrateIfNew(const MergeMainUnit::Init& arrival) {
  const int count = _level.grid.shown().value().count();
  // Runs only on a spawn, so lifting a unit leaves the old count. With 3 units, one lifted and put
  // back gives 3 against 3, and a merge gives 2 against 3: neither celebrates. The merge stores 2,
  // so the next purchase, 3 against 2, does.
  if (count > std::exchange(_unitsCountForPlayingSpawnAnim, count)) {
    _level.play(_level.game.onNewUnitSpawnedParticle(), arrival.position());
  }
}

}  // namespace brisk::merge
