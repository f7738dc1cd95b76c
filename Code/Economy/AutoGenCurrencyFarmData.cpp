/*
 * Puts copies of a farm template on plots and ties each copy to a plot object that knows its level
 * and can buy the next. Control runs through the stored levels: `upgrade` takes the price and
 * writes the new level, and the subscription made in `connect` then redraws the copy. The regular
 * and crafting kinds differ in where they store that level. The context's tracker ends copies and
 * subscriptions together.
 */
#include "Code/Economy/AutoGenCurrencyFarmData.h"

#include <utility>

#include "Code/Economy/Currencies.h"
#include "Code/Economy/CurrencyData.h"
#include "Code/Economy/StoredId.h"
#include "Code/Lib/Functional/Exts/Hierarchy.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/UI/UiQuery.h"

namespace brisk {
namespace {

using Farm = AutoGenCurrencyFarmData;

/// Keeps a plot's floor clear of the ground.
constexpr float plotHeight = 0.05F;

// A plot without an entry reads as level 0, so a new plot needs no stored record.
IRxVal<int> storedLevelOf(const FarmPlotKey& plot) {
  return Currencies::instance().autoGenPlotLevels.map(
      [plot](const auto& levels) { return levels.get_(plot).getOrElse(0); });
}

}  // namespace

REGISTER_KIND(Component, AutoGenCurrencyFarmData);

std::vector<Farm::Plot> Farm::instantiateAll(const PlotContext& context) {
  return instantiateAll(context, _plotPlacements);
}

std::vector<Farm::Plot> Farm::instantiateAll(const PlotContext& context, const ReadOnlyList<Vector2>& placements) {
  std::vector<Plot> plots;
  plots.reserve(placements.size());
  for (int i = 0; i < placements.count(); ++i) {
    // `instantiateOne` calls this before it returns, so `i`, captured by reference, still holds
    // this plot's index.
    const auto setup = [&](Handle<Farm> copy) { return InitRegular::create(copy, i, context); };
    plots.push_back(instantiateOne(context.tracker, placements[i], setup));
  }
  return plots;
}

Farm::Plot Farm::instantiateOne(const ITracker& tracker, Vector2 plotPlacement,
                                const std::function<Plot(Handle<Farm>)>& setup) {
  // The placement's y becomes the world's z: placement (3, 4) lands at (-997, 0.05, -996).
  const Vector3 position = sceneOrigin + Vector3(plotPlacement.x, plotHeight, plotPlacement.y);
  const auto copy = instantiate(Handle<Farm>(this), position, Quaternion::identity());
  tracker.track([object = copy->sceneObject()] { Exts::destoySafe(object); });
  return setup(copy);
}

void Farm::applyLevel(const UpgradeLevelData& data, const ITracker& tracker, int level) const {
  if (_maybeLevelText) (*_maybeLevelText)->setText(std::to_string(level));
  if (!data._templateForPlacement1) return;
  for (const auto anchor : _placementsForTemplates1) {
    const Vector3 position = anchor->position() + data._templateForPlacement1Offset;
    const auto model = instantiate(data._templateForPlacement1, position, Quaternion::identity(), anchor);
    tracker.track([model] { Exts::destoySafe(model); });
  }
}

// Leaves the root's own collider as the one that a tap can hit, since `onFrame` accepts no other;
// a model's collider in front of it would swallow the tap. Run it after each `applyLevel`, whose
// new models may bring colliders of their own.
void Farm::disableInnerColliders() const {
  for (const auto collider : owner().componentsInChildren<Collider>(Inactive::Include)) {
    if (&collider->owner() != &owner()) collider->setEnabled(false);
  }
}

void Farm::onFrame() {
  const Pointer pointer = Input::primary();
  if (!pointer.pressed || UiQuery::isUiUnderPointer()) return;
  const auto hit = Physics::raycast(Camera::main()->screenToRay(pointer.position));
  if (hit && &hit->collider->owner() == &owner()) _clickSubject.push();
}

void Farm::check(ContentCheck& check) const { checkStoredId(_id, check); }

Farm::Init::Init(Handle<Farm> backing, int plotIdx, IRxVal<int> levelRx)
    : _backing(backing), _levelRx(std::move(levelRx)), _plotIdx(plotIdx), _upgradeLevels(backing->upgradeLevels()) {}

Farm::Plot Farm::Init::connect(Plot plot, const PlotContext& context) {
  const Handle<Farm> farm = plot->_backing;
  context.selectedFarmRx.subscribe(context.tracker, [farm, plot](const Option<Plot>& selected) {
    farm->_isSelected.SetInstant(selected == Some::a(plot));
  });
  farm->_clickSubject.subscribe(context.tracker, [click = context.click, plot] { click.push(plot); });
  // The sub-tracker lasts until the next level arrives, so the former level's models go away then.
  // A level without an entry still sets the unlocked toggle, but draws nothing.
  plot->_levelRx.subscribeWithSubTracker(context.tracker, [farm](int level, const ITracker& levelTracker) {
    farm->_isUnlocked.SetInstant(level > 0);
    if (const auto data = farm->_upgradeLevels.get(level)) {
      farm->applyLevel(*data, levelTracker, level);
      farm->disableInnerColliders();
    }
  });
  // Comes last, so that a listener which selects the plot at once finds its subscriptions in
  // place.
  if (!context.selectedFarmRx.value()) context.click.push(plot);
  return plot;
}

void Farm::Init::upgrade() const {
  const int level = _levelRx.value();
  // With three levels the indexes run from 0 to 2: level 1 can still buy level 2, at the price in
  // entry 2, while level 2 stops here. An empty list stops here too, as 0 >= -1.
  if (level >= _upgradeLevels.count() - 1 || level < 0) return;
  const auto price = static_cast<float>(_upgradeLevels[level + 1].priceToUpgrade());
  const IRxRef<float> balance = Currencies::instance().softCurrency;
  if (balance.value() < price) return;
  addAmount(balance, -price);
  afterUpgradeIncreaseLevel();
}

Farm::InitRegular::InitRegular(Handle<Farm> backing, int plotIdx)
    : Init(backing, plotIdx, storedLevelOf({backing->id(), plotIdx})), _actualId(backing->id()) {}

Farm::Plot Farm::InitRegular::create(Handle<Farm> backing, int plotIdx, const PlotContext& context) {
  return connect(Plot(new InitRegular(backing, plotIdx)), context);
}

std::string Farm::InitRegular::asString() const { return "regular-" + _actualId; }

// `levelRx` is mapped from this same dictionary, so the write itself raises the level and makes
// the farm redraw.
void Farm::InitRegular::afterUpgradeIncreaseLevel() const {
  const auto levels = Currencies::instance().autoGenPlotLevels;
  levels.set(levels.value().setItem_({_actualId, plotIdx()}, levelRx().value() + 1));
}

Farm::InitCrafting::InitCrafting(Handle<Farm> backing, int plotIdx, IRxVal<int> levelRx,
                                 Handle<CurrencyData> currencyData)
    : Init(backing, plotIdx, std::move(levelRx)), _currencyData(currencyData) {}

Farm::Plot Farm::InitCrafting::create(Handle<Farm> backing, int plotIdx, const PlotContext& context,
                                      IRxVal<int> levelRx, Handle<CurrencyData> currencyData) {
  return connect(Plot(new InitCrafting(backing, plotIdx, std::move(levelRx), currencyData)), context);
}

std::string Farm::InitCrafting::asString() const { return "crafting-" + _currencyData->id(); }

// Level and currency id share one entry per plot index, so this write also settles which currency
// the plot holds.
void Farm::InitCrafting::afterUpgradeIncreaseLevel() const {
  const auto plots = Currencies::instance().autoGenPlotLevelsCrafting;
  plots.set(plots.value().setItem_(plotIdx(), {levelRx().value() + 1, _currencyData->id()}));
}

}  // namespace brisk
