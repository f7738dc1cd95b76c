#pragma once

#include <memory>

#include "Code/Frame/UnitPreview.h"
#include "Code/TopDown/Units/TopDownGameMainUnit.h"

namespace brisk::topdown {

struct Run;

/// The hero in the scene. It is built anew, with full health, whenever its look changes.
class PlayerUnit {
 public:
  PlayerUnit(const Run& run, Arena& arena);
  PlayerUnit(const PlayerUnit&) = delete;
  PlayerUnit& operator=(const PlayerUnit&) = delete;

  TopDownGameMainUnit::Init& mainUnit() const { return *_mainUnit; }
  /// The id, which is stored.
  const IRxRef<std::string>& selectedUnit() const { return _selectedUnit; }
  const UnitPreview& preview() const { return _preview; }

 private:
  void rebuild(const MainUnitPreviewData& look, const ITracker& tracker);

  const Run& _run;
  Arena& _arena;
  IRxRef<std::string> _selectedUnit;
  UnitPreview _preview;
  std::unique_ptr<TopDownGameMainUnit::Init> _mainUnit;
};

}  // namespace brisk::topdown
