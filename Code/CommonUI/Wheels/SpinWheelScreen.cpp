/*
 * Draws random prizes, lays them out as the sectors of a wheel and hands out the one on which a
 * spin ends. During setup drawPrizes picks the prizes, makeSectors builds one sector for each, and
 * setupGenericSpinWheel receives callbacks that turn a sector index back into its sector or prize.
 * The stored day of the last win ties the rest together: award writes it, while the price on the
 * button and the decision to show the wheel are derived from it. A state subscription moves on to
 * the run when the wheel is not worth showing.
 */
#include "Code/CommonUI/Wheels/SpinWheelScreen.h"

#include <cmath>

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/RandomOrder.h"
#include "Code/CommonUI/Wheels/GenericSpinWheel.h"
#include "Code/CommonUI/Wheels/SpinWheelOption.h"
#include "Code/Economy/IMainUnitData.h"
#include "Code/Lib/Functional/Exts/Hierarchy.h"
#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Code/Lib/Persistence/PrefVal.h"
#include "Code/Lib/UI/ButtonTone.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/IAdsManager.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

using Prize = SpinWheelScreen::Prize;

constexpr int mostPrizesOfOneOption = 3;
constexpr int largestCount = 2;
constexpr int shuffleKeys = 100;
// Compared with the summed differences of the three colour channels, not with each channel on its
// own.
constexpr float leastContrastOfNeighbours = 0.5f;

/// At most one for each sector.
std::vector<Prize> drawPrizes(const std::vector<int>& options) {
  std::vector<Prize> prizes;
  // Every option enters one to three times, each time with its own count. Four options therefore
  // give between 4 and 12 prizes before the cut.
  for (const int option : options) {
    const int copies = Random::range(1, mostPrizesOfOneOption + 1);
    for (int copy = 0; copy < copies; ++copy) prizes.push_back({option, Random::range(1, largestCount + 1)});
  }
  prizes = inRandomOrder(prizes, [] { return Random::range(0, shuffleKeys); });
  // Cutting after the shuffle lets chance decide which prizes drop out. Cutting first would always
  // cost the options at the end of the list their place.
  if (prizes.size() > GenericSpinWheel::maxSectors) prizes.resize(GenericSpinWheel::maxSectors);
  return prizes;
}

IRxVal<std::string> textOf(Prize prize, const ModeCatalogue& catalogue) {
  return catalogue.getSpinWheelOptionName(prize.option).map([prize](const std::string& name) {
    return format("{0} x{1}", name, prize.count);
  });
}

Color randomColor(float leastSaturation, float leastValue) {
  const float hue = Random::value();
  const float saturation = Random::range(leastSaturation, 1.f);
  const float value = Random::range(leastValue, 1.f);
  return Color::fromHsv(hue, saturation, value);
}

// Red (1, 0, 0) and (1, 0.3, 0) differ by 0.3 and are too similar at a threshold of 0.5. A sum of
// exactly 0.5 already passes.
bool colorsAreTooSimilar(Color a, Color b, float threshold) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < threshold;
}

/// The new colours show from the first spin on.
void setNeighboursApart(const std::vector<Handle<SpinWheelOption>>& sectors) {
  for (std::size_t i = 1; i < sectors.size(); ++i) {
    // Draws again until the colour differs enough from the sector before, which has its final
    // colour by then. Only the hue and the value vary here, as the saturation is fixed at 1.
    do {
      sectors[i]->setStarterColor(randomColor(1, 0.5f));
    } while (
        colorsAreTooSimilar(sectors[i - 1]->starterColor(), sectors[i]->starterColor(), leastContrastOfNeighbours));
  }
}

// Needs a mode with applySpinWheelUpgradeOpt, which is dereferenced unchecked; setup subscribes
// this only when there is one. The wheel state is read first because the next line replaces it,
// and its mode has to carry over to the run.
void startRunWithUnitsUpgrades(const InitData& mode) {
  const auto wheel = mode.state.value().as<ICommonGameState::SpinWheel>();
  mode.state.set(ICommonGameState::Playing{wheel ? wheel->mode : CommonGameMode::Level});

  const ModeCatalogue& catalogue = mode.catalogue;
  const auto unit = Exts::firstOpt(
      catalogue.allMainUnits, [&](Handle<IMainUnitData> each) { return each->id() == mode.chosenMainUnitRx.value(); });
  // The run has started by now, so an unknown unit only means that it gets no starting upgrades.
  if (!unit) return;
  for (const int option : catalogue.getUpgradesToGiveOnStart(*unit)) (*catalogue.applySpinWheelUpgradeOpt)(option);
}

}  // namespace

REGISTER_KIND(Component, SpinWheelScreen);

void SpinWheelScreen::setup(const CommonUIContext& context) {
  const bool hasWheel = context.initData().catalogue.applySpinWheelUpgradeOpt.isSome();
  _spinWheelButton->owner().setActive(hasWheel);
  // Kept as is: players' saves are matched on this key, its "Pref" included.
  _dayOfLastWin = PrefValInt("gotSpinWheelForFreeDayIdxPref", -1);
  // The stored day has to be assigned before this point, since showPriceOfSpin subscribes to it
  // and the state subscription below reads it through isWorthShowing.
  if (hasWheel) {
    showPriceOfSpin(context);
    setupWheel(context);
    _spinWheelCloseButton->onClick().subscribe(context.tracker(),
                                               [context] { startRunWithUnitsUpgrades(context.initData()); });
  }
  // Made even without a wheel, because a mode may still enter the SpinWheel state and would
  // otherwise be stuck on a screen with nothing to spin.
  context.state().subscribe(context.tracker(), [this, context, hasWheel](const ICommonGameState& state) {
    const auto wheel = state.as<ICommonGameState::SpinWheel>();
    if (wheel && !(hasWheel && isWorthShowing(context))) context.state().set(ICommonGameState::Playing{wheel->mode});
  });
}

// A fresh save holds -1, which is no day of the year, so a new player's first spin is free.
bool SpinWheelScreen::canSpinWheelForFree() const { return _dayOfLastWin.value() != Calendar::localDayOfYear(); }

// Level 0 is refused before the price is looked at, so a free spin does not bring up the wheel
// there.
bool SpinWheelScreen::isWorthShowing(const CommonUIContext& context) const {
  if (context.level() == 0) return false;
  return canSpinWheelForFree() || context.dfg().adsManager->rewardedAdState().value().maybeWatch();
}

void SpinWheelScreen::showPriceOfSpin(const CommonUIContext& context) {
  // The sub-tracker ends with the next change of the day, so the word applied for the old price
  // stops writing to the label when the new one takes over.
  _dayOfLastWin.subscribeWithSubTracker(context.tracker(), [this](const ITracker& untilNextWin) {
    const bool isFree = canSpinWheelForFree();
    _isSpinFree.SetInstant(isFree);
    _freeSpinTone->setShown(isFree);
    (isFree ? _spinWord : _spinAdWord).apply(_spinWheelButtonText, untilNextWin);
  });
}

// Sector n shows prizes[n], and the result callback looks the prize up by the same index. The two
// lists must therefore keep the same order and length. The free-spin check is passed as a
// function, so that it is answered when asked and not fixed at setup.
void SpinWheelScreen::setupWheel(const CommonUIContext& context) const {
  const auto prizes = drawPrizes(context.initData().catalogue.allSpinWheelOptions);
  const auto sectors = makeSectors(context, prizes);
  setNeighboursApart(sectors);
  setupGenericSpinWheel({
      .spinWheelButton = _spinWheelButton,
      .tracker = context.tracker(),
      .canSpinWheelForFree = [this] { return canSpinWheelForFree(); },
      .spinWheelRt = _spinWheel,
      .sectorCount = static_cast<int>(sectors.size()),
      .applyInRange = [sectors](int sector, bool inRange) { sectors[sector]->showUnderPointer(inRange); },
      .spinWheelClickEvent = _spinWheelClickEvent,
      .spinWheelParticles = _spinWheelParticles,
      .applyResult = [this, context, prizes](int sector) { award(context, prizes[sector]); },
      .adsManager = context.dfg().adsManager,
      .onNoAd = [ui = context.backing()] { ui->showNoAdPopup(); },
  });
}

std::vector<Handle<SpinWheelOption>> SpinWheelScreen::makeSectors(const CommonUIContext& context,
                                                                  const std::vector<Prize>& prizes) const {
  Exts::clearChildren(_spinWheel->sceneObject());
  _spinWheelOptionTemplate->owner().setActive(false);
  std::vector<Handle<SpinWheelOption>> sectors;
  for (const Prize prize : prizes) {
    const auto sector = instantiate(_spinWheelOptionTemplate, _spinWheel->sceneObject());
    sector->owner().setActive(true);
    // The size before the push is the index of the new sector: the first stays at 0 degrees, the
    // third is turned by twice sectorDegrees. The step does not depend on how many prizes were
    // drawn.
    sector->owner().setLocalEulerAngles({0, 0, GenericSpinWheel::sectorDegrees * static_cast<float>(sectors.size())});
    context.bind(sector->text(), textOf(prize, context.initData().catalogue));
    sector->setStarterColor(randomColor(0.9f, 0.9f));
    // Paints the starter colour, so it has to come after the line that sets it.
    sector->showUnderPointer(false);
    sectors.push_back(sector);
  }
  return sectors;
}

void SpinWheelScreen::award(const CommonUIContext& context, Prize prize) const {
  const ModeCatalogue& catalogue = context.initData().catalogue;
  // The upgrade callback takes no amount, so a count of 2 is paid by calling it twice.
  for (int step = 0; step < prize.count; ++step) {
    (*catalogue.applySpinWheelUpgradeOpt)(prize.option);
    FirebaseInit::logAnalytics(
        "SpinWheelResult", {{"type", catalogue.getSpinWheelOptionName(prize.option).value()}, {"level", prize.count}});
  }
  context.bind(_spinWheelRewardText, textOf(prize, catalogue));
  _spinWheelRewardTween->manager().play();
  _spinWheelContinueButtonText->setText(_playWord.get());
  // Also notifies the subscription in showPriceOfSpin, which changes the button from the free look
  // to that of an ad.
  _dayOfLastWin.set(Calendar::localDayOfYear());
}

}  // namespace brisk
