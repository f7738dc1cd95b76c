/*
 * Describes the paints, trails and backgrounds tabs. Paints and trails are worn per unit: a
 * `PerUnitChoice` both tells which item the chosen unit wears and, called as the equip action,
 * stores a new one under that unit's id. A background is one choice for the whole player, kept in
 * a single cell. Owned items are lists of ids in `Currencies`, so buying an item and wearing it
 * are stored apart.
 */
#include <algorithm>
#include <vector>

#include "Code/Economy/BackgroundSprite.h"
#include "Code/Economy/PaintSlot.h"
#include "Code/Economy/TrailItem.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Shop/Tabs/StandardTabs.h"
#include "Code/Shop/Tabs/TabParts.h"
#include "Engine/Core/Format.h"

namespace brisk {

using namespace TabParts;

namespace {

using Paint = Handle<PaintSlot>;
using Background = Handle<BackgroundSprite>;

/// One item for each unit, stored under the unit's id.
class PerUnitChoice {
 public:
  PerUnitChoice(Currencies::StoredDict<std::string, std::string> choices, const InitData& data)
      : _choices(std::move(choices)), _unitId(data.chosenMainUnitRx) {}

  /// Empty while the chosen unit wears none.
  IRxVal<std::string> wornId() const {
    // Follows both the stored choices and the chosen unit: with {a: red, b: blue} stored,
    // switching from a to b changes the id from "red" to "blue" without any write.
    return zip(_choices, _unitId,
               [](const auto& choices, const std::string& unit) { return choices.get_(unit).getOrElse(""); });
  }

  /// As an `equipOrOpen`.
  template <class Item>
  void operator()(const Option<Item>& item) const {
    const auto choices = _choices.value();
    // No item means a reset: the unit's entry is removed rather than set to an empty id, and
    // `wornId` then gives the empty string. The unit is read at the time of the call, and the
    // entries of the others are copied over.
    _choices.set(item ? choices.setItem_(_unitId.value(), (*item)->id()) : choices.removeItem_(_unitId.value()));
  }

 private:
  Currencies::StoredDict<std::string, std::string> _choices;
  IRxVal<std::string> _unitId;
};

bool canWear(Unit unit, Paint paint) {
  // Compares ids and not handles, since units may hold separate slots for the same paint.
  return std::any_of(unit->paintSlots().begin(), unit->paintSlots().end(),
                     [&](Paint own) { return own->id() == paint->id(); });
}

/// A paint that several units can wear is sold once, on the terms of the first.
ReadOnlyList<Paint> firstOfEachId(const ReadOnlyList<Paint>& slots) {
  std::vector<Paint> paints;
  for (const Paint slot : slots) {
    const auto isSamePaint = [slot](Paint listed) { return listed->id() == slot->id(); };
    // Keeps the first slot of each id, in the order given: red, blue, red becomes red, blue. The
    // price and level of the second red are never used.
    if (std::none_of(paints.begin(), paints.end(), isSamePaint)) paints.push_back(slot);
  }
  return paints;
}

}  // namespace

ShopTabData::Ptr StandardTabs::paints(const InitData& data) const {
  const IRxRef<IdList> owned = Currencies::instance().unlockedPaints;
  const PerUnitChoice choice(Currencies::instance().equippedPaints, data);
  // Takes the first unit of the catalogue that can wear the paint, whichever unit is chosen. It
  // serves both the preview and the description, so the unit named is the one shown.
  const auto firstWearer = [units = data.catalogue.allMainUnits](Paint paint) {
    return Exts::firstOpt(units, [&](Unit unit) { return canWear(unit, paint); });
  };
  const auto describe = [firstWearer, word = _for_x_word](Paint paint) {
    const Option<Unit> wearer = firstWearer(paint);
    // A paint that no unit can wear has no name to show, so its description stays empty.
    if (!wearer) return ShopDescription();
    const auto compose = [](const std::string& forWord, const std::string& name) {
      return format("{0} {1}", forWord, name);
    };
    // Both parts are live texts, so the line is composed again when either changes: "For" and
    // "Rover" give "For Rover".
    return ShopDescription{IShopDescriptionEntry{
        IShopDescriptionEntry::Text{zip(word.getRx(), (*wearer)->displayName().getRx(), compose)}}};
  };
  // Needed because the preview may show a unit other than the chosen one, while `choice` stores
  // the paint for the chosen one.
  const auto fitsChosenUnit = [data](Paint paint) {
    return chosenUnitPasses(data, [paint](Unit unit) { return canWear(unit, paint); });
  };

  return ShopTabData::a<Paint>({
      .slots = firstOfEachId(data.cgid.paintSlots),
      .tabName = _paintsWord.getRx(),
      .getId = &PaintSlot::id,
      .getIsEquippedOrCount = isChosenIn(choice.wornId()),
      .priceSoftCurrency = itemPrice,
      .getIsBought = isListedIn(owned),
      .toMainUnitTpl = [](Paint paint,
                          Unit unit) { return MainUnitPreviewData({.unitId = unit->id(), .paint = Some::a(paint)}); },
      .getSpriteIcon = &PaintSlot::icon,
      .getSpritePriceIcon = forEverySlot(data.dfg().softCurrencySprite),
      .getName = itemName,
      .getCurrentUnitSupportsIt = fitsChosenUnit,
      .equipOrOpen = choice,
      .findUnitForPreview = firstWearer,
      .getEquipOrOpenText = equipLabel(_resetPaintWord.getRx(), _paintWord.getRx()),
      .getDescription = describe,
      .levelRequired = &PaintSlot::levelRequired,
      .getBuyText = forEverySlot(_buyWord.getRx()),
      .customBuyAction = addTo(owned),
      .adsManager = data.dfg().adsManager,
      .tabId = "Paints",
      .tabIcon = _paintsIcon,
  });
}

// Unlike a paint, a trail isn't tied to certain units: it is previewed on the chosen one, and the
// tab gives no rule about which units support it.
ShopTabData::Ptr StandardTabs::trails(const InitData& data) const {
  const IRxRef<IdList> owned = Currencies::instance().unlockedTrails;
  const PerUnitChoice choice(Currencies::instance().equippedTrails, data);
  // Sets only the trail beside the unit's id, so the preview doesn't carry over a paint or
  // accessory that the unit wears.
  const auto tryOn = [](Handle<TrailItem> trail, Unit unit) {
    return MainUnitPreviewData({.unitId = unit->id(), .trail = Some::a(trail)});
  };

  return ShopTabData::a<Handle<TrailItem>>({
      .slots = data.cgid.trailItems,
      .tabName = _trailsWord.getRx(),
      .getId = &TrailItem::id,
      .getIsEquippedOrCount = isChosenIn(choice.wornId()),
      .priceSoftCurrency = itemPrice,
      .getIsBought = isListedIn(owned),
      .toMainUnitTpl = tryOn,
      .getSpriteIcon = &TrailItem::icon,
      .getSpritePriceIcon = forEverySlot(data.dfg().softCurrencySprite),
      .getName = itemName,
      .equipOrOpen = choice,
      .findUnitForPreview = chosenUnitOf(data),
      .getEquipOrOpenText = equipLabel(_resetTrailWord.getRx(), _useTrailWord.getRx()),
      .levelRequired = &TrailItem::levelRequired,
      .getBuyText = forEverySlot(_buyWord.getRx()),
      .customBuyAction = addTo(owned),
      .adsManager = data.dfg().adsManager,
      .tabId = "Trails",
      .tabIcon = _trailsIcon,
  });
}

// The choice isn't keyed by unit, so a background stays in use when the player switches units. The
// unit matters only for the preview, which needs one to stand in front.
ShopTabData::Ptr StandardTabs::backgrounds(const InitData& data) const {
  const Currencies& currencies = Currencies::instance();
  const auto showBehind = [](Background background, Unit unit) {
    return MainUnitPreviewData({.unitId = unit->id(), .background = Some::a(background)});
  };

  // The slots come from `dfg()`, not from `cgid` as those of paints and trails do. Buying calls
  // the sprite's own `addToUsersInventory`, while `getIsBought` reads `unlockedBackgrounds`.
  return ShopTabData::a<Background>({
      .slots = data.dfg().backgrounds,
      .tabName = _backgroundsRx.getRx(),
      .getId = &BackgroundSprite::id,
      .getIsEquippedOrCount = isChosenIn(currencies.selectedBackground),
      .priceSoftCurrency = itemPrice,
      .getIsBought = isListedIn(currencies.unlockedBackgrounds),
      .toMainUnitTpl = showBehind,
      .getSpriteIcon = &BackgroundSprite::icon,
      .getSpritePriceIcon = forEverySlot(data.dfg().softCurrencySprite),
      .getName = itemName,
      .equipOrOpen = chooseIn(currencies.selectedBackground),
      .findUnitForPreview = chosenUnitOf(data),
      .getEquipOrOpenText = equipLabel(RxVal::cached(""), _useItWord.getRx()),
      .levelRequired = &BackgroundSprite::levelRequired,
      .getBuyText = forEverySlot(_buyWord.getRx()),
      .customBuyAction = &BackgroundSprite::addToUsersInventory,
      .adsManager = data.dfg().adsManager,
      .tabId = "Backgrounds",
      .tabIcon = _backgroundsIcon,
  });
}

}  // namespace brisk
