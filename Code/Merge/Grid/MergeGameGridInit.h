#pragma once

#include "Code/Merge/Battle/MergeMainUnitInit.h"
#include "Code/Merge/Grid/MergeGameGrid.h"

namespace brisk {
class DamageNumbers;
class ScreenSpaceHealthBarUI;
}  // namespace brisk

namespace brisk::merge {

struct Level;

/// The units that stand on one grid, each with its fighting state and its health bar, until the level ends.
class MergeGameGrid::Init {
 public:
  Init(Handle<MergeGameGrid> backing, const Level& level, Handle<ScreenSpaceHealthBarUI> healthBarTemplate,
       DamageNumbers& damageNumbers)
      : _backing(backing), _level(level), _healthBarTemplate(healthBarTemplate), _damageNumbers(damageNumbers) {}
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  /// A grid does one of these two, once.
  void showEnemies(const Arrangement& army);
  void followPlayerUnits();

  Handle<MergeGameGrid> backing() const { return _backing; }
  /// In the order of their arrival.
  const Fighters& spawnedUnits() const { return _spawnedUnits; }

 private:
  /// None for a cell that the grid lacks. The unit leaves when `tracker` ends.
  Option<Fighter> spawn(Cell at, Template<MergeMainUnit> unit, bool isEnemy, const ITracker& tracker);
  void addHealthBar(const MergeMainUnit::Init& fighter, const ITracker& tracker) const;
  void celebrateIfNew(const MergeMainUnit::Init& arrival);

  Handle<MergeGameGrid> _backing;
  const Level& _level;
  Handle<ScreenSpaceHealthBarUI> _healthBarTemplate;
  DamageNumbers& _damageNumbers;
  Fighters _spawnedUnits;
  /// Only a unit that raises the count above this is new, and not one that was moved or merged.
  int _unitsCountForPlayingSpawnAnim = 0;
};

}  // namespace brisk::merge
