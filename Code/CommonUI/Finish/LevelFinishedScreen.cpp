/*
 * Presents a finished run: its texts, the rewards it won, and either a plain offer or a spin wheel
 * to raise them. On each state `setup` first hides the offer and the wheel, and `show` then turns
 * on what the result calls for. Views and bindings hang on the tracker in `Showing`, which ends
 * with the state. With the wheel, the prize is kept when the spin starts and shown when it stops,
 * and the screen is left a little later.
 */
#include "Code/CommonUI/Finish/LevelFinishedScreen.h"

#include <array>

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/Wheels/GenericSpinWheel.h"
#include "Code/Economy/SingleRewardUI.h"
#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/UI/BindText.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Assets/ReloadPreparation.h"
#include "Engine/Core/Format.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

/// Counter-clockwise from the top.
constexpr std::array spinWheelMultipliers{5, 4, 2, 3, 2, 4, 2, 3};
/// How long the wheel rests on its prize before the screen is left: the prize counts up, and then stays to be read.
constexpr float secondsToReadThePrize = 1.8f;

/// The soft currency that the wheel makes of `gained` when it stops on `sector`.
int prizeOf(int sector, int gained) {
  // Multiplied as double, because five times a large amount could overflow an int. Sector 3 with
  // 120 gained makes 3 * 120 = 360. `at` throws for a sector outside the table.
  return math::toInt(static_cast<double>(spinWheelMultipliers.at(sector)) * gained);
}

// An amount of zero or less gets no entry, so no view reading 0 is spawned; with neither currency
// the list is empty.
RewardList wonRewards(int softCurrency, int hardCurrency) {
  std::vector<IReward> won;
  if (softCurrency > 0) won.emplace_back(IReward::SoftCurrencyReward{static_cast<float>(softCurrency)});
  if (hardCurrency > 0) won.emplace_back(IReward::HardCurrencyReward{static_cast<float>(hardCurrency)});
  return won;
}

// Each `{1}` adds a line of fully transparent dots, so the text takes up four more lines than can
// be seen.
std::string winBonusText(const std::string& bonus) {
  return format("\n<size=60%>{0}{1}{1}{1}{1}", bonus, "\n <color=#ffffff00>...");
}

}  // namespace

REGISTER_KIND(Component, LevelFinishedScreen);

// Holds references, so it must not be stored or captured by a callback that runs later.
// `showWheel` copies the context and the tracker for that reason.
struct LevelFinishedScreen::Showing {
  const CommonUIContext& context;
  const ITracker& tracker;

  void bind(Handle<TextLabel> label, const IRxVal<std::string>& text) const { bindText(label, text, tracker); }

  void spawn(const RewardList& rewards, Handle<SingleRewardUI> viewTemplate) const {
    for (const IReward& reward : rewards) {
      const Handle<SingleRewardUI> view = instantiate(viewTemplate, viewTemplate->owner().parent());
      // The templates are switched off in `setup`, so a copy has to be switched on.
      view->owner().setActive(true);
      view->spawn(reward, context.dfg());
      // The view may already be gone when the tracker ends, for instance with its scene, hence the
      // check.
      tracker.track([view] {
        if (view) view->owner().destroy();
      });
    }
  }
};

void LevelFinishedScreen::setup(const CommonUIContext& context) {
  _levelFinishedRewardImage->owner().setActive(false);
  _levelFinishedRewardImage2->owner().setActive(false);
  context.state().subscribeWithSubTracker(context.tracker(),
                                          [this, context](const ICommonGameState& state, const ITracker& tracker) {
                                            // The resets run for every state, finished or not, so
                                            // nothing of an earlier result stays up. They must
                                            // come before `show`, which switches some of these
                                            // objects on again.
                                            const auto finished = state.as<ICommonGameState::Finished>();
                                            _levelFinishedText->owner().setActive(finished.isSome());
                                            _levelFinishedTraveledText->owner().setActive(finished.isSome());
                                            _levelFinishedUpgradeReward->owner().setActive(false);
                                            _levelFinishedWheelFrame->setActive(false);
                                            if (finished) show(*finished->finishData, {context, tracker});
                                          });
}

void LevelFinishedScreen::show(const Data& result, const Showing& showing) {
  // Every way off this screen reloads, and it stays up for a while.
  if (ReloadPreparation* preparation = ReloadPreparation::ofThisRun()) preparation->begin();
  _levelFinishedType.SetInstant(result.type());
  // Only an offer writes this text, so it is cleared for results that have none.
  _levelFinishedText->setText("");
  showing.bind(_levelFinishedTraveledText, traveledText(result, showing.context.backing()->bestWord()));
  std::visit(
      [&]<class Kind>(const Kind& kind) {
        _levelFinishedUseRegularReward->Apply(kind.continueButton, showing.tracker);
        // Decided at compile time, since the wheel results and the others have different members:
        // only the branch that fits the kind is compiled for it.
        if constexpr (std::derived_from<Kind, Data::WheelResult>) {
          showWheel(kind, showing);
        } else {
          showRewards(kind.upgrade, showing);
        }
      },
      result.data);
}

void LevelFinishedScreen::showRewards(const Data::RewardsOrOffer& rewards, const Showing& showing) const {
  // Without an offer the left side holds the rewards. With one, `from` is what was won and `to` is
  // what the offer would give.
  const auto offer = rewards.asRight();
  showing.spawn(offer ? offer->from : rewards.left(), _levelFinishedRewardImage);
  if (!offer) return;

  showing.spawn(offer->to, _levelFinishedRewardImage2);
  showing.bind(_levelFinishedText, offer->text);
  _levelFinishedUpgradeReward->owner().setActive(true);
  _levelFinishedUpgradeReward->Apply(offer->upgrade, showing.tracker);
}

void LevelFinishedScreen::showWheel(const Data::WheelResult& result, const Showing& showing) const {
  labelSectors();
  // The views of what the level won give way to those of the wheel's whole prize.
  const DisposableTracker untilThePrize;
  // Tied to the screen's tracker as well, so the first views also go when the wheel is never spun.
  showing.tracker.track(untilThePrize);
  Showing{showing.context, untilThePrize}.spawn(wonRewards(result.gained, result.gainedHC), _levelFinishedRewardImage);
  // With nothing to spin for, the won rewards stay alone and the wheel frame remains hidden.
  if (!result.upgrade) return;

  _levelFinishedWheelFrame->setActive(true);
  _levelFinishedUpgradeReward->owner().setActive(true);
  // Runs long after this method has returned, so it captures copies. Handing over `showing` itself
  // would leave dangling references.
  const auto showPrize = [button = _levelFinishedUpgradeReward, viewTemplate = _levelFinishedRewardImage,
                          context = showing.context, tracker = showing.tracker, untilThePrize, result](int sector) {
    // One spin per screen: its prize is kept as it starts.
    button->SetupWithAlwaysDisabledState();
    // Removes the first views before the whole prize is spawned; otherwise both amounts would
    // stand side by side.
    untilThePrize.dispose();
    // Only the soft currency is multiplied: 120 coins and 2 gems on sector 0 become 600 coins and
    // still 2 gems.
    Showing{context, tracker}.spawn(wonRewards(prizeOf(sector, result.gained), result.gainedHC), viewTemplate);
    // Tracked, so that the delayed leave does not outlast this result.
    tracker.track(ASync::delayedAction(secondsToReadThePrize, [leave = result.upgrade->upgrade] { leave(); }));
  };
  // `keepResult` and `applyResult` both derive the amount with `prizeOf` from the same `gained`,
  // so what is kept and what is shown agree for a sector. A change to one must be made to the
  // other.
  setupGenericSpinWheel({.spinWheelButton = _levelFinishedUpgradeReward,
                         .tracker = showing.tracker,
                         .spinWheelRt = _levelFinishedSpinWheelV2,
                         .spinWheelClickEvent = _spinWheelClickEvent,
                         .spinWheelParticles = _spinWheelParticles,
                         .keepResult = [keep = result.upgrade->keep,
                                        gained = result.gained](int sector) { keep(prizeOf(sector, gained)); },
                         .applyResult = showPrize,
                         .adsManager = showing.context.dfg().adsManager,
                         .onNoAd = [ui = showing.context.backing()] { ui->showNoAdPopup(); }});
}

void LevelFinishedScreen::labelSectors() const {
  // The labels run clockwise and the multipliers counter-clockwise, so the index walks backwards.
  // With eight labels the first gets index 7, "x3", and the last gets index 0, "x5".
  std::size_t sector = _levelFinishedSpinWheelV2Texts.size();
  for (const Handle<TextLabel> label : _levelFinishedSpinWheelV2Texts) {
    // Decremented once per label, so it ends at zero and never wraps. With ten labels the first
    // two have indices 9 and 8, beyond the table, and get the placeholder.
    if (--sector < spinWheelMultipliers.size()) {
      label->setText(format("x{0}", spinWheelMultipliers[sector]));
    } else {
      label->setText("???");
      Log::error("Not enough multipliers for the spin wheel texts.");
    }
  }
}

IRxVal<std::string> LevelFinishedScreen::traveledText(const Data& result, const TranslationKey& bestWord) const {
  // A won wheel result shows its bonus line here. Results that are neither this nor an endless run
  // get an empty text.
  if (result.type() == FinishScreenType::SpinWheelWon) return _10xWinBonus.getRx().map(winBonusText);
  const auto* endless = std::get_if<Data::EndlessRunner>(&result.data);
  if (!endless) return RxVal::a("");

  const int traveled = math::toInt(endless->traveled);
  const int best = math::toInt(endless->best);
  // The raw distances are compared, not the converted ones, and a tie is no record. In a record
  // `best` is still the earlier one: 120 after 100 prints 120 as the new value and 100 as the
  // previous.
  if (endless->traveled > endless->best) {
    // Zipped, so the text is formatted again when any of the three translations changes; the
    // numbers are captured once.
    return zip(_newRecordWord.getRx(), _newWord.getRx(), _previousWord.getRx(),
               [=](const std::string& record, const std::string& now, const std::string& before) {
                 return format("{0}\n<size=60%>{1}: {2}\n{3}: {4}</size>", record, now, traveled, before, best);
               });
  }
  return bestWord.getRx().map(
      [=](const std::string& word) { return format("{0}\n<size=60%>{1}: {2}</size>", traveled, word, best); });
}

}  // namespace brisk
