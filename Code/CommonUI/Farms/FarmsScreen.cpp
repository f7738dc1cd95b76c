/*
 * Connects the farm buttons, the production text and the 3D visit to the game state. The buttons
 * only ask for a state; the subscription in `setup` begins a visit when the farm state comes, and
 * the sub-tracker of that state ends it. Production runs on the context's tracker instead, so it
 * is not tied to a visit. In a game without farms `setup` hides both buttons and does nothing
 * more.
 */
#include "Code/CommonUI/Farms/FarmsScreen.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/Farms/FarmPlotPanel.h"
#include "Code/CommonUI/Farms/FarmProduction.h"
#include "Code/CommonUI/Farms/FarmVisit.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, FarmsScreen);

void FarmsScreen::setup(const CommonUIContext& context) {
  const Option<AutoGenCurrencyFarmDatas>& farmDatas = context.dfg().maybeAutoGenCurrencyFarmDatas;
  _goToFarmsButton->owner().setActive(farmDatas.isSome());
  _exitFarmsButton->owner().setActive(farmDatas.isSome());
  if (!farmDatas) return;

  const FarmProduction production(*farmDatas);
  production.start(context.state(), context.tracker());
  // `productionText` answers a reactive text itself, so `flatMap` follows both a new rate and a
  // change of the text for the same rate.
  context.bind(_farmsProductionText, production.gainPerHourRx().flatMap(
                                         [panel = _plotPanel](float rate) { return panel->productionText(rate); }));
  context.bind(_farmsButtonText, farmDatas->menuButtonText().getRx());
  setupButtons(context);
  context.state().subscribeWithSubTracker(context.tracker(),
                                          [this, context](const ICommonGameState& state, const ITracker& visit) {
                                            if (state.is<ICommonGameState::AutoGenCurrency>())
                                              beginVisit(context, visit);
                                          });
}

void FarmsScreen::setupButtons(const CommonUIContext& context) const {
  context.enterOnClick(_goToFarmsButton, ICommonGameState::AutoGenCurrency{});
  // Comes after `enterOnClick`, so that the disabled state is the last one given to the button.
  if (context.level() == 0) _goToFarmsButton->SetupWithAlwaysDisabledState();
  context.enterOnClick(_exitFarmsButton, ICommonGameState::MainMenu{});
}

void FarmsScreen::beginVisit(const CommonUIContext& context, const ITracker& visit) {
  // With no plot selected only the toggle changes, and the panel is not touched. `whileSelected`
  // ends with the selection, and takes along what the panel bound for the earlier plot.
  const auto showSelection = [this, context](const Option<AutoGenCurrencyFarmData::Plot>& plot,
                                             const ITracker& whileSelected) {
    _stateBoolHasSelectedFarm.SetInstant(plot.isSome());
    if (plot) _plotPanel->show(*plot, context, whileSelected);
  };
  // The farm data can be dereferenced here, since `setup` subscribes to the state only after it
  // has found some.
  visitFarms(*context.dfg().maybeAutoGenCurrencyFarmDatas, context.initData().cameraTransformOverride, visit)
      .subscribeWithSubTracker(visit, showSelection);
}

}  // namespace brisk
