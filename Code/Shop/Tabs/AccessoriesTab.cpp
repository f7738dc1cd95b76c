/*
 * Describes the accessories tab, whose slots are pairs of an accessory and a box. What is worn is
 * stored as unit id, then box, then accessory id, and equipping or taking off rewrites the entry
 * of the chosen unit. Ownership is stored by accessory id alone, so one purchase unlocks the
 * accessory in every box that it fits. The preview starts from what the unit wears already and
 * lays the offered accessory over it.
 */
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Shop/Tabs/StandardTabs.h"
#include "Code/Shop/Tabs/TabParts.h"
#include "Engine/Core/Format.h"

namespace brisk {

using namespace TabParts;

namespace {

/// An accessory is offered once for each box that it fits.
struct Fitting {
  // The box is part of the id because one accessory can fill several slots: "cap" in the box of
  // value 2 becomes "cap-2". Ownership and wearing use the plain "cap" instead.
  std::string id() const { return format("{0}-{1}", accessory->id(), static_cast<int>(box)); }
  bool fits(Unit unit) const { return unit->editorBoxPlacementDatas().contains(box); }

  Handle<AccessoryItem> accessory;
  EditorBoxType box;
  AccessorySlot terms;
};

std::vector<Fitting> fittingsOf(const AccessoryCatalogue& catalogue) {
  std::vector<Fitting> fittings;
  for (const auto& [accessory, terms] : catalogue) {
    // An accessory with two box types yields two fittings on the same terms, and one without any
    // isn't offered.
    for (const EditorBoxType box : accessory->editorBoxTypes()) fittings.push_back({accessory, box, terms});
  }
  return fittings;
}

// A unit without an entry wears nothing, so callers get an empty dictionary to build on.
WornAccessories wornBy(const std::string& unitId) {
  return Currencies::instance().equippedAccessories.value().get_(unitId).getOrElse({});
}

// Replaces everything the unit wears, so `worn` must be its full set, changed from `wornBy`. Other
// units keep theirs.
void setWorn(const std::string& unitId, const WornAccessories& worn) {
  const auto equipped = Currencies::instance().equippedAccessories;
  equipped.set(equipped.value().setItem_(unitId, worn));
}

IRxVal<float> oneWhileWorn(const Fitting& fitting, const IRxVal<std::string>& unitId) {
  // Looks only in this fitting's box, so the same accessory worn in another box doesn't mark this
  // slot as equipped. An empty box gives an empty id.
  const auto inItsBox = [box = fitting.box](const auto& equipped, const std::string& unit) {
    return equipped.get_(unit).getOrElse({}).get_(box).getOrElse("");
  };
  return oneWhileChosen(zip(Currencies::instance().equippedAccessories, unitId, inItsBox), fitting.accessory->id());
}

/// The unit keeps what it wears in its other boxes.
MainUnitPreviewData tryOn(const Fitting& fitting, Unit unit, const AccessoryCatalogue& catalogue) {
  ReadOnlyDict<EditorBoxType, Handle<AccessoryItem>>::Entries shown;
  for (const auto& [box, id] : wornBy(unit->id())) {
    for (const auto& [accessory, terms] : catalogue) {
      // A stored id that the catalogue doesn't list is left out of the preview.
      if (accessory->id() == id) shown.set(box, accessory);
    }
  }
  // Comes after the loop so that the offered accessory replaces whatever the unit wears in the
  // same box.
  shown.set(fitting.box, fitting.accessory);
  return MainUnitPreviewData({.unitId = unit->id(), .accessory = std::move(shown)});
}

IRxVal<std::string> nameOf(const Fitting& fitting, const Option<TranslationKey>& boxName) {
  // A box type without a translation leaves the whole name empty, the accessory's own included.
  if (!boxName) return RxVal::cached("");
  return zip(fitting.accessory->displayName().getRx(), boxName->getRx(),
             [](const std::string& name, const std::string& box) { return format("{0}\n<size=75%>{1}", name, box); });
}

}  // namespace

ShopTabData::Ptr StandardTabs::accessories(const InitData& data) const {
  const IRxRef<IdList> owned = Currencies::instance().unlockedAccessories;
  const IRxVal<std::string> unitId = data.chosenMainUnitRx;
  // Prefers the chosen unit, so the player sees the accessory on it; if it doesn't fit, the first
  // unit of the catalogue that it does fit stands in. With none, `ShopTab` makes no item for the
  // fitting.
  const auto findWearer = [chosenUnit = chosenUnitOf(data),
                           units = data.catalogue.allMainUnits](const Fitting& fitting) {
    const Option<Unit> chosen = chosenUnit();
    return chosen && fitting.fits(*chosen) ? chosen
                                           : Exts::firstOpt(units, [&](Unit unit) { return fitting.fits(unit); });
  };
  // Reads the unit id on each call, so the accessory goes to the unit chosen at that moment. The
  // option is read unchecked and must hold a fitting; taking off goes through `takeOff`.
  const auto putOn = [unitId](const Option<Fitting>& fitting) {
    setWorn(unitId.value(), wornBy(unitId.value()).setItem_(fitting->box, fitting->accessory->id()));
  };
  // Clears just this fitting's box; the unit's other boxes stay as they are.
  const auto takeOff = [unitId](const Fitting& fitting) {
    setWorn(unitId.value(), wornBy(unitId.value()).removeItem_(fitting.box));
  };
  const auto fitsChosenUnit = [data](const Fitting& fitting) {
    return chosenUnitPasses(data, [fitting](Unit unit) { return fitting.fits(unit); });
  };

  return ShopTabData::a<Fitting>({
      .slots = fittingsOf(data.cgid.accessoryItems),
      .tabName = _accessoriesWord.getRx(),
      .getId = &Fitting::id,
      .getIsEquippedOrCount = [unitId](const Fitting& fitting) { return oneWhileWorn(fitting, unitId); },
      .priceSoftCurrency = [](const Fitting& fitting) { return RxVal::a(fitting.terms.priceSoftCurrency()); },
      .getIsBought = [owned](const Fitting& fitting) { return holdsId(owned, fitting.accessory->id()); },
      .toMainUnitTpl = [catalogue = data.cgid.accessoryItems](const Fitting& fitting,
                                                              Unit unit) { return tryOn(fitting, unit, catalogue); },
      .getSpriteIcon = [](const Fitting& fitting) { return fitting.accessory->icon(); },
      .getSpritePriceIcon = forEverySlot(data.dfg().softCurrencySprite),
      .getName = [boxNames = _accessoryItemTypeTranslations.dictionary()](
                     const Fitting& fitting) { return nameOf(fitting, boxNames.get_(fitting.box)); },
      .getCurrentUnitSupportsIt = fitsChosenUnit,
      .equipOrOpen = putOn,
      .findUnitForPreview = findWearer,
      .getEquipOrOpenText = equipLabel(_unEquipWord.getRx(), _equipWord.getRx()),
      .levelRequired = [](const Fitting& fitting) { return fitting.terms.levelRequired(); },
      .getBuyText = forEverySlot(_buyWord.getRx()),
      .customBuyAction = [owned](const Fitting& fitting) { appendId(owned, fitting.accessory->id()); },
      .adsManager = data.dfg().adsManager,
      .unequip = takeOff,
      .tabId = "Accessories",
      .tabIcon = _accessoriesIcon,
  });
}

}  // namespace brisk
