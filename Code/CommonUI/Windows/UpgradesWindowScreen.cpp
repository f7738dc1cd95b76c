/*
 * Opens three reels over a shuffled list of offers when the upgrades state begins, and returns to
 * the run when an offer is tapped. The stopping rows are drawn before any reel starts, so the
 * scrolling only leads to a result that is already fixed. The reels share one row pool and a
 * tracker that lasts as long as the state, which is how leaving it stops them and gives their rows
 * back.
 */
#include "Code/CommonUI/Windows/UpgradesWindowScreen.h"

#include <array>
#include <numeric>

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/RandomOrder.h"
#include "Code/CommonUI/Windows/UpgradesWindowSlot.h"
#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Lib/Functional/Log.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

// Its length is also the number of rows drawn, so it has to match reelDistances and the three
// slots in open.
constexpr std::array reelNames{"first", "second", "third"};
/// In rows, so that the reels stop one after the other.
constexpr std::array reelDistances{7.f, 10.f, 13.f};

/// The position of another offer for each reel, drawn by weight; none when there are too few.
Option<std::vector<int>> drawRows(const ReadOnlyList<UpgradeOffer>& offers) {
  // Holds positions, not offers, so that a drawn one can be removed while the others keep their
  // index. If 2 is drawn from 0, 1, 2, 3, the next reel draws from 0, 1, 3 by their own weights.
  std::vector<int> rowsLeft(offers.size());
  std::iota(rowsLeft.begin(), rowsLeft.end(), 0);
  std::vector<int> drawn;
  for (const char* reel : reelNames) {
    const auto row = Exts::randomWeightedSafe(rowsLeft, [&](int each) { return offers[each].weight; });
    if (!row) {
      // Two offers fill two reels and fail on the third; the whole draw is then dropped, not just
      // that reel.
      Log::error(format("No upgrades available for the {0} slot in the upgrades window.", reel));
      return None;
    }
    std::erase(rowsLeft, *row);
    drawn.push_back(*row);
  }
  return Some::a(std::move(drawn));
}

}  // namespace

REGISTER_KIND(Component, UpgradesWindowScreen);

void UpgradesWindowScreen::setup(const CommonUIContext& context) {
  // The pool must exist before the subscription below, because open takes its address. New rows
  // are created under the first slot, and the reel that borrows one moves it to its own.
  _rows.emplace([this] { return instantiate(_upgradesWindowSlotTemplate, _upgradesWindowSlot1->sceneObject()); },
                [](Handle<UpgradesWindowSlot> row) { row->owner().setActive(true); },
                [](Handle<UpgradesWindowSlot> row) { row->owner().setActive(false); });
  _upgradesWindowSlotTemplate->owner().setActive(false);
  context.state().subscribeWithSubTracker(
      context.tracker(), [this, cell = context.state()](const ICommonGameState& state, const ITracker& whileOpen) {
        if (const auto window = state.as<ICommonGameState::UpgradesWindow>()) open(*window, cell, whileOpen);
      });
}

void UpgradesWindowScreen::open(const ICommonGameState::UpgradesWindow& window, const IRxRef<ICommonGameState>& state,
                                const ITracker& whileOpen) {
  const auto resume = [state, mode = window.mode] { state.set(ICommonGameState::Playing{mode}); };
  const UpgradeReel::Window reels{
      .tracker = whileOpen,
      .rows = &_rows.value(),
      .rowHeight = _upgradesWindowSlotTemplate->rt()->size().y,
      .offers = inRandomOrder(window.upgrades.items(), Random::value),
      .onTaken =
          [resume](const UpgradeOffer& offer) {
            // Applied before resuming, so the upgrade is in place when the run goes on.
            offer.apply();
            resume();
          },
  };
  // Drawn from the shuffled list that the reels scroll through, since the positions would mean
  // other offers in window.upgrades.
  const auto chosenRows = drawRows(reels.offers);
  if (!chosenRows) {
    // An empty or short list would leave nothing to tap, so the run continues without an upgrade.
    resume();
    return;
  }
  // In the order of reelDistances: the first slot scrolls 7 rows and stops first, the third
  // scrolls 13 and stops last.
  const std::array rects{_upgradesWindowSlot1, _upgradesWindowSlot2, _upgradesWindowSlot3};
  for (std::size_t reel = 0; reel < rects.size(); ++reel) {
    const int row = (*chosenRows)[reel];
    EngineLog::error("should be: " + reels.offers[row].name);
    UpgradeReel::start(reels, rects[reel], reelDistances[reel], row);
  }
}

}  // namespace brisk
