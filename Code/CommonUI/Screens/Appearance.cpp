/*
 * Dresses the shared screens for one game in a single `setup` pass. The layout, the currency icons
 * and the store toggles are set once, while the ads toggle and the background follow their sources
 * until the context's tracker ends.
 */
#include "Code/CommonUI/Screens/Appearance.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/CommonUI/Popups/StoreOffers.h"
#include "Code/Economy/BackgroundSprite.h"
#include "Code/Services/IAdsManager.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/Image.h"

namespace brisk {
namespace {

void showIcon(const std::vector<Handle<Image>>& images, Handle<Sprite> icon) {
  for (const Handle<Image> image : images) {
    // A list may hold empty handles, which are passed over.
    if (image) image->setSprite(icon);
  }
}

}  // namespace

REGISTER_KIND(Component, Appearance);

void Appearance::setup(const CommonUIContext& context) {
  _uiTypeToggle.SetInstant(context.initData().uiType);
  for (LimitUiEffect& effect : _limitUiEffects) effect.apply(context.level(), context.tracker());
  for (LimitUiEffect& effect : _limitUiEffects2) effect.apply(context.level(), context.tracker());
  showOffers(context);
  showBackground(context);
  showIcon(_softCurrencyImages, context.dfg().softCurrencySprite);
  showIcon(_softCurrencyImages2, context.dfg().softCurrencySprite);
  showIcon(_hardCurrencyImages, context.dfg().hardCurrencySprite);
}

void Appearance::showOffers(const CommonUIContext& context) {
  _hasPurchases.SetInstant(context.dfg().purchasingManager.isSome());
  // Without a store this is false as well, so a game without purchases has both toggles off.
  _hasHardCurrency.SetInstant(sellsHardCurrency(context.dfg().purchasingManager));
  // The flag is static and not tied to this screen; the tracker ends the subscription, which holds
  // `this`.
  IAdsManager::adsEnabled.subscribe(context.tracker(), [this](bool enabled) { _adsEnabled.SetInstant(enabled); });
}

void Appearance::showBackground(const CommonUIContext& context) const {
  context.initData().backgroundSpriteRx.subscribe(context.tracker(), [this](Handle<BackgroundSprite> background) {
    _background->setSprite(background ? background->icon() : nullptr);
    // An image without a sprite would be a white sheet.
    _background->setEnabled(background.exists());
  });
}

}  // namespace brisk
