/*
 * Furnishes the farm scene for one visit and hangs its cleanup on the visit's tracker. A click on
 * a plot goes through one shared subject into the selected plot, which is also what the caller
 * gets back. Regular plots are built once, while a crafting plot follows its stored currency and
 * is built anew under a tracker that lasts as long as that choice. The click subscription is made
 * before the plots, so a push during their building is not lost.
 */
#include "Code/CommonUI/Farms/FarmVisit.h"

#include "Code/CommonUI/Farms/FarmProduction.h"
#include "Code/Economy/AutoGenCurrencyFarmDatas.h"
#include "Code/Economy/Currencies.h"
#include "Code/Lib/Functional/Exts/Hierarchy.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Engine/Assets/Instantiate.h"

namespace brisk {
namespace {

using Farm = AutoGenCurrencyFarmData;
using CraftingPlots = ReadOnlyDict<int, CraftingPlot>;

void layGround(const AutoGenCurrencyFarmDatas& farmDatas, const ITracker& visit) {
  const auto ground = instantiate(farmDatas.groundTemplate(), Farm::sceneOrigin, Quaternion());
  visit.track([ground] { Exts::destoySafe(ground); });
}

void takeCamera(const AutoGenCurrencyFarmDatas& farmDatas, const Ref<Option<Handle<SceneObject>>>& cameraOverride,
                const ITracker& visit) {
  const auto pose = instantiate(farmDatas.cameraPos());
  cameraOverride.set(Some::a(pose));
  // The override belongs to the caller and outlives the visit. Without the reset to None it would
  // go on naming a destroyed pose.
  visit.track([pose, cameraOverride] {
    Exts::destoySafe(pose);
    cameraOverride.set(None);
  });
  ASync::instance().onUpdate().subscribe(visit, [drag = Ref(farmDatas), pose] { drag.value().update(pose); });
}

/// A plot whose currency was never chosen, or is unknown, grows the first one.
IRxVal<Handle<CurrencyData>> currencyOn(int plotIdx, const AutoGenCurrencyFarmDatas& farmDatas) {
  // The fallback reads the first crafting farm, so that dictionary must not be empty;
  // `keepCraftingPlots` returns early when it is. Only the stored id comes from the player's data,
  // and `craftedCurrency` turns it into a key that a crafting farm has.
  return Currencies::instance().autoGenPlotLevelsCrafting.map([plotIdx, farmDatas](const CraftingPlots& plots) {
    const auto stored = plots.get_(plotIdx);
    const auto chosen = stored ? craftedCurrency(farmDatas, stored->currencyId) : None;
    return chosen.getOrElse(farmDatas.craftingFarms().begin()->first);
  });
}

Farm::Plot makeCraftingPlot(int plotIdx, Handle<CurrencyData> currency, const AutoGenCurrencyFarmDatas& farmDatas,
                            const Farm::PlotContext& context) {
  // The level is handed over as a reactive value, so an upgrade can reach the standing plot by
  // itself. A plot with no stored entry has the level of a default `CraftingPlot`.
  const auto levelRx = Currencies::instance().autoGenPlotLevelsCrafting.map(
      [plotIdx](const CraftingPlots& plots) { return plots.get_(plotIdx).getOrElse({}).level; });
  return farmDatas.craftingFarms()[currency]->instantiateOne(
      context.tracker, farmDatas.craftingPlotPlacements()[plotIdx],
      [&](Handle<Farm> copy) { return Farm::InitCrafting::create(copy, plotIdx, context, levelRx, currency); });
}

/// A plot is built again, and selected, when the player chooses another currency for it.
void keepCraftingPlots(const AutoGenCurrencyFarmDatas& farmDatas, const Farm::PlotContext& visit) {
  if (farmDatas.craftingFarms().empty()) return;
  // Shared through a Ref because the lambdas below capture by value: a plain bool would stay true
  // in their copies after the loop.
  const Ref<bool> isInitial(true);
  for (int plotIdx = 0; plotIdx < farmDatas.craftingPlotPlacements().count(); ++plotIdx) {
    const auto rebuild = [=](Handle<CurrencyData> currency, const ITracker& whileChosen) {
      // The plot gets `whileChosen` in place of the visit's tracker, so it goes when the currency
      // changes. Clicks and selection stay those of the whole visit.
      const auto plot =
          makeCraftingPlot(plotIdx, currency, farmDatas, {whileChosen, visit.click, visit.selectedFarmRx});
      // The first build of each plot happens inside the loop and must not take the selection. A
      // later one comes from a new choice, and is pushed as if the player had clicked the plot.
      if (!isInitial.value()) visit.click.push(plot);
    };
    currencyOn(plotIdx, farmDatas).subscribeWithSubTracker(visit.tracker, rebuild);
  }
  isInitial.set(false);
}

}  // namespace

IRxVal<Option<Farm::Plot>> visitFarms(const AutoGenCurrencyFarmDatas& farmDatas,
                                      const Ref<Option<Handle<SceneObject>>>& cameraOverride, const ITracker& visit) {
  layGround(farmDatas, visit);
  takeCamera(farmDatas, cameraOverride, visit);

  const Subject<Farm::Plot> click;
  const RxRef<Option<Farm::Plot>> selectedPlotRx;
  click.subscribe(visit, [selectedPlotRx](const Farm::Plot& plot) { selectedPlotRx.set(Some::a(plot)); });
  const Farm::PlotContext context{visit, click, selectedPlotRx};
  for (const Handle<Farm> farm : farmDatas.farms()) farm->instantiateAll(context);
  keepCraftingPlots(farmDatas, context);
  return selectedPlotRx;
}

}  // namespace brisk
