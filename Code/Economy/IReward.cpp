/*
 * Grants, names and draws every kind of reward, and reads and checks rewards in content. Most
 * methods match on the kind: currencies get branches of their own, while the item kinds share a
 * generic one that looks up their differences through `kindOf`. Claiming ends in the cells of
 * `Currencies`, as an added amount or an appended id. Loading picks the kind by its name in a
 * table, and checking later visits the same amounts and items.
 */
#include "Code/Economy/IReward.h"

#include <array>
#include <string_view>
#include <utility>

#include "Code/Economy/BackgroundSprite.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/CurrencyData.h"
#include "Code/Economy/IMainUnitData.h"
#include "Code/Economy/LootboxData.h"
#include "Code/Economy/PaintSlot.h"
#include "Code/Economy/Quantities.h"
#include "Code/Economy/RewardLooks.h"
#include "Code/Economy/TrailItem.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Engine/Assets/AuthoredValue.h"
#include "Engine/Assets/ContentLoad.h"
#include "Engine/Assets/ValueType.h"
#include "Engine/Core/Format.h"

namespace brisk {
namespace {

/// Above this, the hard currency and the extra ones take no more rewards.
constexpr float fullPurse = 999999;

/// What tells the kinds of item reward apart.
struct ItemKind {
  std::string_view debugName;
  // A pointer to a member, so that a kind can be described without any `RewardLooks` at hand;
  // `getRewardTypeName` applies it to the one it is given.
  TranslationKey RewardLooks::*typeName;
  /// Null for an item that is counted, not unlocked.
  const IRxRef<IdList> Currencies::*unlocked;
};

ItemKind kindOf(const IReward::MainObjectReward& /*reward*/) {
  return {"MainObject", &RewardLooks::mainUnitName, &Currencies::unlockedUnits};
}
ItemKind kindOf(const IReward::AccessoryItemReward& /*reward*/) {
  return {"AccessoryItem", &RewardLooks::accessoryItemName, &Currencies::unlockedAccessories};
}
ItemKind kindOf(const IReward::TrailItemReward& /*reward*/) {
  return {"TrailItem", &RewardLooks::trailItem, &Currencies::unlockedTrails};
}
// Boxes are counted, so there is no list of unlocked ids to point at. `claim` and `alreadyHasIt`
// therefore handle lootboxes before their generic branch.
ItemKind kindOf(const IReward::LootboxReward& /*reward*/) { return {"Lootbox", &RewardLooks::lootboxName, nullptr}; }
ItemKind kindOf(const IReward::BackgroundSpriteReward& /*reward*/) {
  return {"Bg", &RewardLooks::backgroundName, &Currencies::unlockedBackgrounds};
}
ItemKind kindOf(const IReward::PaintSlotReward& /*reward*/) {
  return {"PaintSlot", &RewardLooks::paintSlotName, &Currencies::unlockedPaints};
}

// Must not be called for a lootbox, whose `unlocked` is null.
IRxRef<IdList> unlockedIds(const auto& reward) { return Currencies::instance().*kindOf(reward).unlocked; }

IRxVal<std::string> amountText(std::string_view pattern, float count) { return RxVal::a(format(pattern, count)); }

}  // namespace

// An overload that names its kind wins over the generic one, which is left with units,
// accessories, trails, backgrounds and paints. A new item kind that is counted needs its own
// overload here, or it would reach `unlockedIds` with a null pointer.
void IReward::claim() const {
  const Currencies& held = Currencies::instance();
  match(
      [&](const SoftCurrencyReward& soft) { addAmount(held.softCurrency, soft.count); },
      [&](const HardCurrencyReward& hard) { addAmount(held.hardCurrency, hard.count); },
      [&](const ExtraCurrencyReward& extra) { addAmount(held.extraCurrencies, extra.currencyData->id(), extra.count); },
      [](const LootboxReward& lootbox) { lootbox.item->addToUsersInventory(); },
      [](const auto& unlockable) { appendId(unlockedIds(unlockable), unlockable.item->id()); });
}

// Soft currency and lootboxes can be granted without limit. For the other currencies the
// comparison is strict: a player who holds exactly 999999 can still be given more, and one who
// holds 1000000 cannot.
bool IReward::alreadyHasIt() const {
  const Currencies& held = Currencies::instance();
  return match([](const SoftCurrencyReward&) { return false; },
               [&](const HardCurrencyReward&) { return held.hardCurrency.value() > fullPurse; },
               [&](const ExtraCurrencyReward& extra) {
                 // A currency that has no entry yet counts as 0.
                 return held.extraCurrencies.value().get_(extra.currencyData->id()).getOrElse(0) > fullPurse;
               },
               [](const LootboxReward&) { return false; },
               [](const auto& unlockable) { return unlockedIds(unlockable).value().contains(unlockable.item->id()); });
}

IRxVal<std::string> IReward::asString() const {
  return match([](const SoftCurrencyReward& soft) { return amountText("{0}", soft.count); },
               [](const HardCurrencyReward& hard) { return amountText("{0}", hard.count); },
               [](const ExtraCurrencyReward& extra) { return amountText("x{0}", extra.count); },
               [](const auto& reward) { return reward.item->displayName().getRx(); });
}

// An extra currency brings its own name from its asset; the other kinds take theirs from `looks`.
IRxVal<std::string> IReward::getRewardTypeName(const RewardLooks& looks) const {
  return match([&](const SoftCurrencyReward&) { return looks.softCurrencyName.getRx(); },
               [&](const HardCurrencyReward&) { return looks.hardCurrencyName.getRx(); },
               [](const ExtraCurrencyReward& extra) { return extra.currencyData->displayName().getRx(); },
               [&](const auto& reward) { return (looks.*kindOf(reward).typeName).getRx(); });
}

IRxVal<std::string> IReward::getRewardItemName(const RewardLooks& looks) const {
  // For a currency `asString` would give the amount, such as "x5", so its name comes from the type
  // instead.
  return is<SoftCurrencyReward, HardCurrencyReward, ExtraCurrencyReward>() ? getRewardTypeName(looks) : asString();
}

std::string IReward::asDebugString() const {
  return match([](const SoftCurrencyReward& soft) { return format("SoftCurrency({0})", soft.count); },
               [](const HardCurrencyReward& hard) { return format("HardCurrency({0})", hard.count); },
               [](const ExtraCurrencyReward& extra) { return format("Currency({0})", extra.count); },
               [](const auto& reward) {
                 // A lootbox reads as "Lootbox(", its name, a dash, its id and ")". The id tells
                 // apart items that share a display name.
                 return format("{0}({1}-{2})", kindOf(reward).debugName, reward.item->displayName().toString(),
                               reward.item->id());
               });
}

// Only the soft and hard currencies use the icons passed in, as they have no asset to take one
// from.
Handle<Sprite> IReward::icon(Handle<Sprite> softCurrencyIcon, Handle<Sprite> hardCurrencyIcon) const {
  return match([&](const SoftCurrencyReward&) { return softCurrencyIcon; },
               [&](const HardCurrencyReward&) { return hardCurrencyIcon; },
               [](const ExtraCurrencyReward& extra) { return extra.currencyData->icon(); },
               [](const auto& reward) { return reward.item->icon(); });
}

namespace {

// The content form of the one kind that needs two values. `load` also looks up `_count` by its
// name, so the two must agree.
struct AuthoredExtraCurrency {
  float _count = 0;
  Handle<CurrencyData> _currencyData;
  AUTHORED_FIELDS(_count, _currencyData);
};

template <class Kind>
IReward loadKind(const ContentValue& content) {
  // Has to be tested before the branch for `count`: this kind has a `count` too, and would be read
  // there as a bare number, without its currency.
  if constexpr (std::same_as<Kind, IReward::ExtraCurrencyReward>) {
    const auto authored = content.as<AuthoredExtraCurrency>();
    return Kind{authored._count, authored._currencyData};
  } else if constexpr (requires { &Kind::count; }) {
    return Kind{content.as<float>()};
  } else {
    // The remaining kinds hold nothing but a handle, whose type is taken from the kind itself.
    return Kind{content.as<decltype(Kind::item)>()};
  }
}

struct AuthoredKind {
  std::string_view name;
  IReward (*load)(const ContentValue&);
};

// The names are the keys written in content, so renaming one breaks the content that uses it. A
// kind added to the set can be authored only once it has an entry here.
constexpr std::array<AuthoredKind, 9> authoredKinds{{
    {"SoftCurrencyReward", loadKind<IReward::SoftCurrencyReward>},
    {"HardCurrencyReward", loadKind<IReward::HardCurrencyReward>},
    {"ExtraCurrencyReward", loadKind<IReward::ExtraCurrencyReward>},
    {"MainObjectReward", loadKind<IReward::MainObjectReward>},
    {"AccessoryItemReward", loadKind<IReward::AccessoryItemReward>},
    {"TrailItemReward", loadKind<IReward::TrailItemReward>},
    {"LootboxReward", loadKind<IReward::LootboxReward>},
    {"BackgroundSpriteReward", loadKind<IReward::BackgroundSpriteReward>},
    {"PaintSlotReward", loadKind<IReward::PaintSlotReward>},
}};

}  // namespace

// Turns a map with a single entry into a reward: the key chooses the kind and the value is read as
// that kind demands. An empty map and one with two kinds are both refused.
void AuthoredValue<IReward>::load(IReward& reward, const ContentValue& content) {
  const auto entries = content.entries();
  if (entries.size() != 1) content.fail("expected one kind of reward, such as {SoftCurrencyReward: 100}");
  std::vector<std::string_view> names;
  for (const AuthoredKind& kind : authoredKinds) names.push_back(kind.name);
  const ContentValue& written = entries.front().value;
  // `choice` gives an index into `names`, which was filled in the order of the table, so the index
  // fits both.
  reward = authoredKinds[entries.front().key.choice(names)].load(written);
  // So that a refusal of the amount points at its number, as at a field's.
  const auto rememberAmount = [&](const float& amount, const ContentValue& at) {
    // The location is filed under the address of the amount inside `reward`. That is why this runs
    // after the assignment above and not on a temporary.
    written.scope().load.rememberLocation(&amount, valueTypeOf<float>(), at.location());
  };
  reward.match([&](const IReward::SoftCurrencyReward& coins) { rememberAmount(coins.count, written); },
               [&](const IReward::HardCurrencyReward& gems) { rememberAmount(gems.count, written); },
               [&](const IReward::ExtraCurrencyReward& extra) {
                 // When `_count` is left out, the location of the whole entry stands in for it.
                 rememberAmount(extra.count, written.find("_count").value_or(written));
               },
               [](const auto&) {});
}

void AuthoredValue<IReward>::check(IReward& reward, ContentCheck& check) {
  // An amount is written without a field of its own, and checked as one marked a quantity of a currency.
  const auto checkAmount = [&check](const float& amount) {
    // The cast is allowed because `reward` itself is not const; only the references from `match`
    // are. The address is the one that `load` remembered.
    check.visitField(const_cast<float*>(&amount), {.name = "the amount",
                                                   .type = &valueTypeOf<float>(),
                                                   .markers = quantity<quantities::Currency>(amount).markers});
  };
  reward.match([&](const IReward::SoftCurrencyReward& coins) { checkAmount(coins.count); },
               [&](const IReward::HardCurrencyReward& gems) { checkAmount(gems.count); },
               [&](const IReward::ExtraCurrencyReward& extra) {
                 checkAmount(extra.count);
                 // The amount and the currency are separate things to check, so this kind needs
                 // both calls.
                 check.visit(extra.currencyData);
               },
               [&](const auto& itemReward) { check.visit(itemReward.item); });
}

}  // namespace brisk
