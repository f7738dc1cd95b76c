/*
 * Holds the members of the common UI's root that need the full types of its widgets, and the price
 * curve of permanent upgrades.
 */
#include "Code/CommonUI/CommonUI.h"

#include <cmath>

#include "Code/CommonUI/Popups/SimpleBuyHardCurrencyPopup.h"
#include "Code/CommonUI/Screens/MainMenuScreen.h"
#include "Code/CommonUI/Windows/OfflineEarningsScreen.h"
#include "Code/Economy/RewardsUI.h"
#include "Code/Lib/UI/GenericInfoPopup.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, CommonUI);

// Grows by half with each level and is not rounded: level 0 costs 200, level 2 costs 450 and level
// 4 costs 1012.5.
float CommonUI::priceCalc(int level) {
  constexpr float firstPrice = 200;
  constexpr float growth = 1.5f;
  return firstPrice * std::pow(growth, static_cast<float>(level));
}

Handle<UIButton> CommonUI::startButton() const { return _mainMenu->startButton(); }

void CommonUI::showNoAdPopup() const {
  _genericInfoPopup->show(_watchAddErrorTitle.get(), _watchAddErrorMessage.get());
}

}  // namespace brisk
