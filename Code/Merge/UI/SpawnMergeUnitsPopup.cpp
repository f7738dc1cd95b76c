/*
 * Lists the units seen so far as rows priced in hard currency. The base popup handles tabs and
 * lifetime, while the caller's setup closure turns each row's button into a working purchase.
 */
#include "Code/Merge/UI/SpawnMergeUnitsPopup.h"

#include "Code/Economy/Currencies.h"
#include "Code/Economy/PriceColors.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Code/Merge/Level.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::merge {

REGISTER_KIND(Component, SpawnMergeUnitsPopupItem);
REGISTER_KIND(Component, SpawnMergeUnitsPopup);

void SpawnMergeUnitsPopupItem::init(Handle<MergeMainUnit> unit, const SetupSpawnUnitButtonWithPrice& setup,
                                    const ITracker& tracker, Handle<Sprite> hardCurrencyIcon) const {
  describe(*unit, tracker);
  _hcIcon->setSprite(hardCurrencyIcon);
  const IRxRef<float>& gems = Currencies::instance().hardCurrency;
  // The fields are given by position: button, unit, price text, currency, price. Reordering
  // UnitOffer would break this line.
  setup(UnitOffer{_button, unit, _priceText, gems, RxVal::a(unit->priceHardCurrency())}, tracker);
  // The colour follows the balance: at a price of 50, owning 49 shows the warning colour and
  // owning 50 shows white.
  gems.subscribe(tracker, [label = _priceText, price = unit->priceHardCurrency()](float owned) {
    label->setColor(owned < static_cast<float>(price) ? tooDearPriceColor : Color::white());
  });
}

void SpawnMergeUnitsPopup::show(const Level& level, const ITracker& tracker, const SetupSpawnUnitButtonWithPrice& setup,
                                const IRxObservable<Nothing>& closeSubj, const Closure<void()>& openGemsWindow) {
  const auto addOffer = [this, setup, gem = level.dfg().hardCurrencySprite](Handle<MergeMainUnit> unit, bool isSeen,
                                                                            const ITracker& whileListed) {
    // Unseen units get no row. Rows belong to `whileListed`, so they go when the list is rebuilt.
    if (isSeen) copyOf(_itemTemplate, whileListed)->init(unit, setup, whileListed, gem);
  };
  // Subscribing with the opening's tracker keeps handlers from piling up over repeated openings.
  const ITracker opening = open(level, tracker, _itemTemplate->sceneObject(), addOffer);
  _buyMoreGemsButton->onClick().subscribe(opening, [openGemsWindow] { openGemsWindow(); });
  closeSubj.subscribe(opening, [this] { close(); });
}

}  // namespace brisk::merge
