#pragma once

// The screens that all games share. `CommonUI` is the root of their template. Each screen under it is a `CommonScreen`
// with its own widgets, and `CommonUI::Init` hands every one of them the same `CommonUIContext`. Screens talk to each
// other through the game state alone: they set it, and `ScreenSwitcher` shows the one that it names.

#include "Code/Frame/PurchaseFailureTexts.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class CommonScreen;
class GenericInfoPopup;
class MainMenuScreen;
class OfflineEarningsScreen;
class RewardsUI;
class SimpleBuyHardCurrencyPopup;
class TextLabel;
class UIButton;

/// Holds the common screens, and what more than one of them needs.
class CommonUI final : public PurchaseFailureTexts {
 public:
  class Init;

  /// The price of raising a permanent upgrade from `level`.
  static float priceCalc(int level);

  Handle<UIButton> startButton() const;
  Handle<TextLabel> debugText() const { return _debugText; }
  Handle<GenericInfoPopup> genericInfoPopup() const { return _genericInfoPopup; }
  Handle<SimpleBuyHardCurrencyPopup> simpleBuyHardCurrencyPopup() const { return _simpleBuyHardCurrencyPopup; }
  const IEffectActions& onBuySomething() const { return _onBuySomething; }

  /// Tells the player that there is no ad to watch.
  void showNoAdPopup() const;

  const TranslationKey& levelWord() const { return _level_x_word; }
  const TranslationKey& bestWord() const { return _bestWord; }
  const TranslationKey& watchAddErrorTitle() const { return _watchAddErrorTitle; }
  const TranslationKey& watchAddErrorMessage() const { return _watchAddErrorMessage; }
  const TranslationKey& adWatchFailedTitle() const { return _adWatchFailedTitle; }
  const TranslationKey& adWatchFailedMessage() const { return _adWatchFailedMessage; }
  const TranslationKey& noInternet() const override { return _noInternet; }
  const TranslationKey& networkError() const override { return _networkError; }
  const TranslationKey& purchaseError() const override { return _purchaseError; }

 private:
  Handle<CommonScreen> _appearance;
  Handle<CommonScreen> _switcher;
  Handle<CommonScreen> _hud;
  Handle<MainMenuScreen> _mainMenu;
  Handle<CommonScreen> _run;
  Handle<CommonScreen> _dead;
  Handle<CommonScreen> _levelFinished;
  Handle<CommonScreen> _spinWheel;
  Handle<CommonScreen> _shop;
  Handle<CommonScreen> _dailyRewards;
  Handle<CommonScreen> _settings;
  Handle<CommonScreen> _upgradesWindow;
  Handle<CommonScreen> _farms;
  Handle<OfflineEarningsScreen> _offlineEarnings;
  Handle<CommonScreen> _savingNotice;

  Handle<RewardsUI> _rewardsUI;
  Handle<GenericInfoPopup> _genericInfoPopup;
  Handle<SimpleBuyHardCurrencyPopup> _simpleBuyHardCurrencyPopup;
  Handle<TextLabel> _debugText;
  IEffectActions _onBuySomething;

  TranslationKey _level_x_word;
  TranslationKey _bestWord;
  TranslationKey _watchAddErrorTitle;
  TranslationKey _watchAddErrorMessage;
  TranslationKey _adWatchFailedTitle;
  TranslationKey _adWatchFailedMessage;
  TranslationKey _noInternet;
  TranslationKey _networkError;
  TranslationKey _purchaseError;

  AUTHORED_FIELDS(_appearance, _switcher, _hud, _mainMenu, _run, _dead, _levelFinished, _spinWheel, _shop,
                  _dailyRewards, _settings, _upgradesWindow, _farms, _offlineEarnings, _savingNotice, _rewardsUI,
                  _genericInfoPopup, _simpleBuyHardCurrencyPopup, _debugText, _onBuySomething, _level_x_word, _bestWord,
                  _watchAddErrorTitle, _watchAddErrorMessage, _adWatchFailedTitle, _adWatchFailedMessage, _noInternet,
                  _networkError, _purchaseError);
};

}  // namespace brisk
