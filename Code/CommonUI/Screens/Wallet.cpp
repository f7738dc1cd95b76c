/*
 * Binds both balance texts to the stored currencies, and lets the buy button open the popup for
 * hard currency.
 */
#include "Code/CommonUI/Screens/Wallet.h"

#include <cmath>

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/Popups/StoreOffers.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/GamesExts.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

// Rounds down first, so 9.9 counts as 9 and a part of a coin is never shown as a whole one.
std::string balanceText(float balance) { return GamesExts::toMinimalString(std::floor(balance), false); }

}  // namespace

REGISTER_KIND(Component, Wallet);

void Wallet::setup(const CommonUIContext& context) {
  context.bind(_softCurrencyText, Currencies::instance().softCurrency.map(balanceText));
  context.bind(_hardCurrencyText, Currencies::instance().hardCurrency.map(balanceText));

  // Decided once, at setup: without offers the button is hidden.
  _buyHardCurrencyButton->owner().setActive(!storeOffers(context.dfg().purchasingManager).empty());
  _buyHardCurrencyButton->onClick().subscribe(
      context.tracker(), [open = context.openSimpleBuyHardCurrencyPopup()] { open.push(nothing); });
}

}  // namespace brisk
