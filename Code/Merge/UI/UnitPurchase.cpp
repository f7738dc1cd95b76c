/*
 * Sells one unit through a button and through an event stream, both of which end in the same
 * purchase routine. A purchase checks the money, then the grid, and only then reports, charges and
 * places. The button's state is worked out separately from the money, the price, the owned units
 * and the game state, so the routine checks money and space again for itself.
 */
#include "Code/Merge/UI/UnitPurchase.h"

#include "Code/Economy/Currencies.h"
#include "Code/Economy/GamesExts.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Merge/Level.h"
#include "Code/Services/FirebaseInit.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::merge {
namespace {

void buy(const Level& level, const UnitOffer& offer, bool isFree) {
  const int price = offer.priceRx.value();
  const bool canPay = offer.currency.value() >= static_cast<float>(price);
  if (!canPay && !isFree) {
    if (offer.onNotEnough) offer.onNotEnough();
    return;
  }
  // Without a free cell the purchase ends here, before anything is logged or charged, so no money
  // goes without a unit.
  const Option<Cell> cell = findFreeSpot(level.grid.owned().value());
  if (!cell) return;

  FirebaseInit::logAnalytics("buyButton", {{"unit", offer.unit->displayName().get(Language::English)},
                                           {"price", price},
                                           {"isFree", std::string(isFree ? "true" : "false")}});
  offer.onBought();
  if (canPay) addAmount(offer.currency, -static_cast<float>(price));
  const Template unit(offer.unit);
  if (isFree) return level.grid.place(*cell, unit);
  // Holds the cell during the delay, or a second purchase in that time could be given the same
  // one.
  level.grid.reserve(*cell, unit);
  level.after(offer.spawnDelay, [&level, cell = *cell, unit] {
    level.play(level.game.onNewUnitSpawned());
    level.grid.place(cell, unit);
  });
}

}  // namespace

UIButton::StateVal setupButton(const Level& level, const UnitOffer& offer, const ITracker& tracker) {
  offer.button->onClick().subscribe(tracker, [&level, offer] { buy(level, offer, false); });
  offer.buySubj.subscribe(tracker, [&level, offer] { buy(level, offer, true); });
  offer.priceRx.subscribe(
      tracker, [label = offer.priceText](int price) { label->setText(GamesExts::toMinimalString(price, true)); });

  const auto lookFor = [notEnough = offer.notEnoughState](
                           float money, int price, const Arrangement& owned,
                           const ICommonGameState& state) -> Option<UIButton::StateOverride> {
    // A full grid or a state other than the main menu wins over a lack of money.
    if (owned.count() >= cellCount || !state.is<ICommonGameState::MainMenu>())
      return Some::a(UIButton::StateOverride::Disabled);
    return money < static_cast<float>(price) ? notEnough : None;
  };
  UIButton::StateVal canBuyVal = zip(offer.currency, offer.priceRx, level.grid.owned(), level.state, lookFor);
  offer.button->SetupWithState(canBuyVal);
  return canBuyVal;
}

}  // namespace brisk::merge
