#pragma once

#include "Code/Economy/Currencies.h"
#include "Code/Frame/UnitPreview.h"

namespace brisk::tank {

struct RunContext;

/// The tanks that the player owns and the one chosen for this level. It keeps the run's live tank in step with that
/// choice, its equipment and whatever the shop is trying on.
class Garage {
 public:
  explicit Garage(RunContext& run);

  const IRxRef<IdList>& unlockedTanks() const { return _unlockedTanks; }
  const IRxRef<std::string>& selectedTank() const { return _selectedTank; }
  const UnitPreview& preview() const { return _preview; }

 private:
  IRxRef<std::string> loadSelection() const;
  void rollOut(const MainUnitPreviewData& look, const ITracker& whileShown) const;

  RunContext& _run;
  IRxRef<IdList> _unlockedTanks;
  IRxRef<std::string> _selectedTank;
  UnitPreview _preview;
};

}  // namespace brisk::tank
