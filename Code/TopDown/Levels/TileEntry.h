#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Handle.h"

namespace brisk::topdown {

class ExtraObjectVisual;
class TileVisual;
class TopDownGameEnemyUnit;

/// What one cell of a level holds: a tile, and on it an extra object or an enemy. Each may be unset.
class TileEntry {
 public:
  static TileEntry empty() { return {}; }

  Handle<TileVisual> template_() const { return _template; }
  void setTemplate(Handle<TileVisual> tile) { _template = tile; }
  Handle<ExtraObjectVisual> extraObject() const { return _extraObject; }
  /// Removes the enemy.
  void setExtraObject(Handle<ExtraObjectVisual> object);
  /// The yaw of the extra object or the enemy, in degrees.
  float extraObjectRotation() const { return _extraObjectRotation; }
  void setExtraObjectRotation(float degrees) { _extraObjectRotation = degrees; }
  Handle<TopDownGameEnemyUnit> enemyUnitEntry() const { return _enemyUnitEntry; }
  /// Removes the extra object.
  void setEnemyUnitEntry(Handle<TopDownGameEnemyUnit> enemy);

  /// Unlike the setters, these keep all three other fields.
  TileEntry withTemplate(Handle<TileVisual> tile) const { return with(&TileEntry::_template, tile); }
  TileEntry withExtraObject(Handle<ExtraObjectVisual> object) const { return with(&TileEntry::_extraObject, object); }
  TileEntry withExtraObjectRotation(float degrees) const { return with(&TileEntry::_extraObjectRotation, degrees); }
  TileEntry withEnemyUnitEntry(Handle<TopDownGameEnemyUnit> enemy) const {
    return with(&TileEntry::_enemyUnitEntry, enemy);
  }

  bool blocksWalking() const;
  bool blocksProjectiles() const;

  bool operator==(const TileEntry&) const = default;

 private:
  template <class T>
  TileEntry with(T TileEntry::*field, T value) const {
    TileEntry copy = *this;
    copy.*field = value;
    return copy;
  }

  Handle<TileVisual> _template;
  Handle<ExtraObjectVisual> _extraObject;
  float _extraObjectRotation = 0;
  Handle<TopDownGameEnemyUnit> _enemyUnitEntry;
  AUTHORED_FIELDS(mayBeUnset(_template), mayBeUnset(_extraObject), _extraObjectRotation, mayBeUnset(_enemyUnitEntry));
};

}  // namespace brisk::topdown
