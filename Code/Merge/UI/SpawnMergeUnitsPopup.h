#pragma once

#include "Code/Merge/UI/UnitCard.h"
#include "Code/Merge/UI/UnitListPopup.h"
#include "Code/Merge/UI/UnitPurchase.h"

namespace brisk::merge {

/// Completes an offer that has its widgets, unit and price, and wires it.
using SetupSpawnUnitButtonWithPrice = Closure<void(UnitOffer, const ITracker&)>;

class SpawnMergeUnitsPopupItem final : public UnitCard {
 public:
  void init(Handle<MergeMainUnit> unit, const SetupSpawnUnitButtonWithPrice& setup, const ITracker& tracker,
            Handle<Sprite> hardCurrencyIcon) const;

 private:
  Handle<Image> _hcIcon;
  Handle<UIButton> _button;
  Handle<TextLabel> _priceText;
  AUTHORED_FIELDS_AFTER(UnitCard, _hcIcon, _button, _priceText);
};

/// Sells the units that the player has had, for hard currency.
class SpawnMergeUnitsPopup final : public UnitListPopup {
 public:
  void show(const Level& level, const ITracker& tracker, const SetupSpawnUnitButtonWithPrice& setup,
            const IRxObservable<Nothing>& closeSubj, const Closure<void()>& openGemsWindow);

 private:
  Handle<SpawnMergeUnitsPopupItem> _itemTemplate;
  Handle<UIButton> _buyMoreGemsButton;
  AUTHORED_FIELDS_AFTER(UnitListPopup, _itemTemplate, _buyMoreGemsButton);
};

}  // namespace brisk::merge
