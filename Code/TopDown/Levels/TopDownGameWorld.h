/*
 * Holds the authored settings of a run: a list of sub-levels, each with its weighted candidate
 * layouts, and a health scale that changes linearly from one to the next. The accessors hand out
 * what was loaded and change nothing. `Room` receives the resulting threshold and passes it to
 * each enemy it builds, and `PlayerUnit` uses the one of sub-level 0 for the hero.
 */
#pragma once

#include "Code/Economy/Quantities.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Engine/Assets/Asset.h"

namespace brisk::topdown {

class ExtraObjectVisual;
class TileVisual;
class TopDownGameEnemyUnit;
class TopDownGameLevel;
class TopDownGameObj;

/// The rooms of one run, in order, and how hard they get.
class TopDownGameWorld final : public Asset {
 public:
  class LevelAndWeight {
   public:
    Handle<TopDownGameLevel> levelDefinition() const { return _levelDefinition; }
    float weight() const { return _weight; }

   private:
    /// Just the level.
    void loadShorthand(const auto& content) { content.loadInto(_levelDefinition); }

    Handle<TopDownGameLevel> _levelDefinition;
    // Stays at 100 when content gives just the level, so all shorthand entries weigh the same.
    float _weight = 100;
    AUTHORED_FIELDS(_levelDefinition, quantity<quantities::Weight>(_weight));
  };

  /// The layouts from which one sub-level is drawn.
  class LevelEntry {
   public:
    const ReadOnlyList<LevelAndWeight>& levels() const { return _levels; }

   private:
    ReadOnlyList<LevelAndWeight> _levels;
    AUTHORED_FIELDS(nonEmpty(_levels));
  };

  /// What a strength factor of 1 is worth in this sub-level.
  float mainHealthThreshold(int subLevel) const {
    // Sub-levels count from 0, which yields the base itself. With a base of 50 and 10 per
    // sub-level, sub-level 3 gives 80.
    return _healthBase + _healthPerSubLevel * static_cast<float>(subLevel);
  }
  Handle<TopDownGameObj> backgroundTemplate() const { return _backgroundTemplate; }
  const ReadOnlyList<LevelEntry>& levelPlacements() const { return _levelPlacements; }

  /// The level tool's palettes.
  const ReadOnlyList<Handle<TileVisual>>& tiles() const { return _tiles; }
  const ReadOnlyList<Handle<ExtraObjectVisual>>& extraObjects() const { return _extraObjects; }
  const ReadOnlyList<Handle<TopDownGameEnemyUnit>>& enemies() const { return _enemies; }

 private:
  float _healthBase = 0;
  // Unlike the base this may be 0, which keeps the threshold the same throughout the run.
  float _healthPerSubLevel = 0;
  // May be unset, and `Room` then builds no background.
  Handle<TopDownGameObj> _backgroundTemplate;
  ReadOnlyList<LevelEntry> _levelPlacements;
  ReadOnlyList<Handle<TileVisual>> _tiles;
  ReadOnlyList<Handle<ExtraObjectVisual>> _extraObjects;
  ReadOnlyList<Handle<TopDownGameEnemyUnit>> _enemies;
  AUTHORED_FIELDS(nonZero(quantity<quantities::Count>(_healthBase)), quantity<quantities::Count>(_healthPerSubLevel),
                  mayBeUnset(_backgroundTemplate), nonEmpty(_levelPlacements), _tiles, _extraObjects, _enemies);
};

}  // namespace brisk::topdown
