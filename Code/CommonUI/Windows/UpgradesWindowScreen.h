#pragma once

#include <optional>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/CommonUI/Windows/UpgradeReel.h"
#include "Code/Lib/Reactive/RxRef.h"

namespace brisk {

/// Interrupts a run with three reels, each of which stops on another of the state's offers. Taking one resumes the run.
class UpgradesWindowScreen final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;

 private:
  void open(const ICommonGameState::UpgradesWindow& window, const IRxRef<ICommonGameState>& state,
            const ITracker& whileOpen);

  /// Its height is the distance between two rows.
  Handle<UpgradesWindowSlot> _upgradesWindowSlotTemplate;
  Handle<UiRect> _upgradesWindowSlot1;
  Handle<UiRect> _upgradesWindowSlot2;
  Handle<UiRect> _upgradesWindowSlot3;
  AUTHORED_FIELDS(_upgradesWindowSlotTemplate, _upgradesWindowSlot1, _upgradesWindowSlot2, _upgradesWindowSlot3);

  std::optional<UpgradeReel::RowPool> _rows;
};

}  // namespace brisk
