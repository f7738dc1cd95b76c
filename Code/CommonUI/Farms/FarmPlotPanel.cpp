/*
 * Shows the selected plot and turns its buttons and dropdown into changes of the plot. `show`
 * follows the plot's level, and each level gets a fresh `Showing` and a tracker of its own, under
 * which the texts and handlers are set up anew. The handlers redraw nothing themselves: the
 * widgets follow when the plot announces a level.
 */
#include "Code/CommonUI/Farms/FarmPlotPanel.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/CurrencyData.h"
#include "Code/Economy/GamesExts.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/UI/BindText.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Code/Services/FirebaseInit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Widgets/Dropdown.h"

namespace brisk {
namespace {

using Farm = AutoGenCurrencyFarmData;

// Null for a regular plot, which is how callers tell the two kinds apart. The result points to the
// object that `plot` holds, so it must not be kept longer than that.
const Farm::InitCrafting* asCrafting(const Farm::Plot& plot) {
  return dynamic_cast<const Farm::InitCrafting*>(plot.get());
}

void storeCraftingPlot(int plotIdx, int level, Handle<CurrencyData> currency) {
  // An entry holds the level and the currency together, so a change to either has to write both.
  const auto plots = Currencies::instance().autoGenPlotLevelsCrafting;
  plots.set(plots.value().setItem_(plotIdx, {level, currency->id()}));
}

// Crafting plots are stored by plot index alone, regular ones by farm and index, so plot 2 of two
// regular farms makes two entries.
void storeLevel(const Farm::Plot& plot, int level) {
  if (const auto* crafting = asCrafting(plot)) {
    storeCraftingPlot(plot->plotIdx(), level, crafting->currencyData());
  } else {
    const auto levels = Currencies::instance().autoGenPlotLevels;
    levels.set(levels.value().setItem_({plot->backing()->id(), plot->plotIdx()}, level));
  }
}

}  // namespace

/// One plot at one level.
struct FarmPlotPanel::Showing {
  Option<Level> current() const { return plot->upgradeLevels().get(level); }
  /// A spoiled save may hold the highest level there is.
  Option<Level> next() const { return plot->upgradeLevels().get(math::toInt(level + 1.0)); }

  // The price is that of the next level, for a downgrade too, and 0 when there is no next level.
  // `level` is the one from before the change.
  void report(const std::string& event) const {
    const int price = next().map(&Level::priceToUpgrade).getOrElse(0);
    FirebaseInit::logAnalytics(
        event, {{"idx", plot->plotIdx()}, {"plot", plot->asString()}, {"level", level}, {"price", price}});
  }

  Farm::Plot plot;
  int level;
  CommonUIContext context;
  /// Ends with the level or the selection.
  ITracker tracker;
};

REGISTER_KIND(Component, FarmPlotPanel);

void FarmPlotPanel::show(const Farm::Plot& plot, const CommonUIContext& context, const ITracker& tracker) {
  // The callback holds `this`, so the panel has to outlive `tracker`. `atThisLevel` ends when the
  // level changes, which takes the old handlers off before new ones are added.
  plot->levelRx().subscribeWithSubTracker(tracker, [this, plot, context](int level, const ITracker& atThisLevel) {
    const Showing showing{plot, level, context, atThisLevel};
    showLevel(showing.current(), atThisLevel);
    showNextLevel(showing.next(), atThisLevel);
    offerUpgrade(showing);
    offerDowngrade(showing);
    offerCurrencies(showing);
    _onLevelShown->manager().play();
  });
}

IRxVal<std::string> FarmPlotPanel::productionText(float amountPerHour) const {
  // The text follows the translated word for the hour, while the rate stays as it was at the call.
  return _farmsProduction_x_per_hour.getRx().map(
      [amountPerHour](const std::string& hour) { return format("+{0:0.#}/{1}", amountPerHour, hour); });
}

void FarmPlotPanel::showLevel(const Option<Level>& level, const ITracker& tracker) const {
  // A level without data hides the image and puts dashes in place of the texts.
  _farmPlotImage->setEnabled(level.isSome());
  if (level) {
    _farmPlotImage->setSprite(level->icon());
    bindText(_farmPlotNameText, level->displayName().getRx(), tracker);
    bindText(_farmPlotProductionText, productionText(level->amountPerHour()), tracker);
  } else {
    _farmPlotNameText->setText("-");
    _farmPlotProductionText->setText("-");
  }
}

void FarmPlotPanel::showNextLevel(const Option<Level>& next, const ITracker& tracker) {
  _hasNextLevel.SetInstant(next.isSome());
  // Has to return before the code below reads `next`.
  if (!next) {
    _upgradeFarmPriceText->setText("");
    _maxedOut.apply(_upgradeFarmLevelText, tracker);
    return;
  }
  _upgradeFarmPriceText->setText(GamesExts::toMinimalString(next->priceToUpgrade(), false));
  // Any change of the three translated texts builds the line again. "Upgrade to", "Barn", 12.5 and
  // "h" give "Upgrade to Barn" with a smaller "12.5/h" beneath.
  const auto describe = [rate = next->amountPerHour()](const std::string& upgradeTo, const std::string& name,
                                                       const std::string& hour) {
    return format("{0} {1}\n<size=70%>{2:0.#}/{3}", upgradeTo, name, rate, hour);
  };
  bindText(_upgradeFarmLevelText,
           zip(_upgradeTo_x.getRx(), next->displayName().getRx(), _farmsProduction_x_per_hour.getRx(), describe),
           tracker);
}

void FarmPlotPanel::offerUpgrade(const Showing& showing) const {
  const auto upgrade = [showing] {
    if (!showing.current()) return;
    showing.report("upgrade_farm");
    showing.plot->upgrade();
    showing.context.backing()->onBuySomething().invoke();
  };
  // Looks again whenever the held amount changes. The exact price is enough: at a price of 300,
  // holding 299 disables the button and 300 does not. Without a next level it stays disabled, and
  // `next` is not read.
  const auto look = Currencies::instance().softCurrency.map([next = showing.next()](float held) {
    return Some::opt(!next || held < static_cast<float>(next->priceToUpgrade()), UIButton::StateOverride::Disabled);
  });
  _upgradeFarmButton->Apply(UIButton::Data(upgrade, look), showing.tracker);
}

void FarmPlotPanel::offerDowngrade(const Showing& showing) const {
  // Level 0 is the floor: hiding the button there keeps `level - 1` below from going negative.
  _destructFarmButton->owner().setActive(showing.level > 0);
  _destructFarmButton->onClick().subscribe(showing.tracker, [showing] {
    showing.report("downgrade_farm");
    storeLevel(showing.plot, showing.level - 1);
  });
}

void FarmPlotPanel::offerCurrencies(const Showing& showing) const {
  const auto* crafting = asCrafting(showing.plot);
  // The currency can be changed at level 0 alone, which is why the listener below stores level 0
  // with it.
  const bool canChoose = crafting && showing.level == 0;
  _farmTypeDropdown->owner().setActive(canChoose);
  if (!canChoose) return;

  std::vector<Handle<CurrencyData>> currencies;
  // The dropdown is shared by all plots shown here, so the options of the last one have to go
  // first.
  _farmTypeDropdown->clearOptions();
  for (const auto& [currency, farm] : showing.context.dfg().maybeAutoGenCurrencyFarmDatas->craftingFarms()) {
    _farmTypeDropdown->addOption(format(_farmOf_x.get(), currency->displayName().get()));
    // The size before the push is this option's index. It is set without notifying, so that
    // showing the choice does not count as making it.
    if (currency == crafting->currencyData())
      _farmTypeDropdown->setValueWithoutNotify(static_cast<int>(currencies.size()));
    currencies.push_back(currency);
  }
  // `currencies` was filled in the order of the options, so an option's number finds its currency.
  const ListenerId listener =
      _farmTypeDropdown->onValueChanged([currencies, plotIdx = crafting->plotIdx()](int option) {
        storeCraftingPlot(plotIdx, 0, currencies.at(option));
      });
  // The dropdown outlives the level. Without this, listeners would pile up and go on storing
  // choices for plots shown earlier.
  showing.tracker.track([dropdown = _farmTypeDropdown, listener] { dropdown->removeListener(listener); });
}

}  // namespace brisk
