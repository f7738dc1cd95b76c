#pragma once

#include "Code/Frame/UnitPreview.h"
#include "Engine/Core/Vector3.h"

namespace brisk::runner {

class GenericMainUnit;
struct Run;

/// The unit on the road and its health. It is built anew, with full health, whenever its look changes.
class PlayerUnit {
 public:
  explicit PlayerUnit(const Run& run);
  PlayerUnit(const PlayerUnit&) = delete;
  PlayerUnit& operator=(const PlayerUnit&) = delete;

  Handle<GenericMainUnit> mainUnit() const { return _mainUnit; }
  Vector3 position() const;
  /// The id, which is stored.
  const IRxRef<std::string>& selectedUnit() const { return _selectedUnit; }
  const UnitPreview& preview() const { return _preview; }

  float health() const { return _health; }
  float maxHealth() const;
  /// From 0 to 1.
  float healthPercentage() const;
  /// Keeps it between 0 and the maximum.
  void setHealth(float health);

  /// Puts the unit at the travelled distance at once, past everything between.
  void snapToRoad(float horizontalOffset) const;
  void logStatsToAnalytics() const;

 private:
  void rebuild(const MainUnitPreviewData& look, const ITracker& tracker);

  const Run& _run;
  IRxRef<std::string> _selectedUnit;
  UnitPreview _preview;
  Handle<GenericMainUnit> _mainUnit;
  float _health = 0;
};

}  // namespace brisk::runner
