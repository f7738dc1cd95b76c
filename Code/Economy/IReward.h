#pragma once

#include <string>

#include "Code/Lib/Functional/ClosedSet.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Reactive/IRxVal.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class AccessoryItem;
class BackgroundSprite;
class CurrencyData;
class IMainUnitData;
class LootboxData;
class PaintSlot;
class Sprite;
class TrailItem;
struct RewardLooks;

/// The nine kinds. Name them through `IReward`.
struct RewardKinds {
  struct SoftCurrencyReward {
    float count = 0;
  };
  struct HardCurrencyReward {
    float count = 0;
  };
  struct ExtraCurrencyReward {
    float count = 0;
    Handle<CurrencyData> currencyData;
  };

  template <class Item>
  struct ItemReward {
    Handle<Item> item;
  };
  using MainObjectReward = ItemReward<IMainUnitData>;
  using AccessoryItemReward = ItemReward<AccessoryItem>;
  using TrailItemReward = ItemReward<TrailItem>;
  using LootboxReward = ItemReward<LootboxData>;
  using BackgroundSpriteReward = ItemReward<BackgroundSprite>;
  using PaintSlotReward = ItemReward<PaintSlot>;

  using Set = ClosedSet<SoftCurrencyReward, HardCurrencyReward, ExtraCurrencyReward, MainObjectReward,
                        AccessoryItemReward, TrailItemReward, LootboxReward, BackgroundSpriteReward, PaintSlotReward>;
};

/// Anything that the player can be given. It refers to assets and templates only, so it may outlive the scene.
///
///     Currencies::instance().claimRewards({IReward::SoftCurrencyReward{150}}, false);
///     if (auto gems = reward.as<IReward::HardCurrencyReward>()) total += gems->count;
///
/// In content: `{SoftCurrencyReward: 150}`, `{LootboxReward: Common/Lootboxes/Wooden}`, or
/// `{ExtraCurrencyReward: {_count: 5, _currencyData: Runner/Goods/Steel}}`.
class IReward : public RewardKinds, public RewardKinds::Set {
 public:
  using ClosedSet::ClosedSet;

  /// Grants it without asking; the way in for everybody else is `Currencies::claimRewards`.
  void claim() const;
  /// Whether granting it would be pointless.
  bool alreadyHasIt() const;

  /// The amount, or the item's name.
  IRxVal<std::string> asString() const;
  IRxVal<std::string> getRewardTypeName(const RewardLooks& looks) const;
  IRxVal<std::string> getRewardItemName(const RewardLooks& looks) const;
  std::string asDebugString() const;
  std::string toString() const { return asDebugString(); }
  Handle<Sprite> icon(Handle<Sprite> softCurrencyIcon, Handle<Sprite> hardCurrencyIcon) const;
};

using RewardList = ReadOnlyList<IReward>;

template <>
struct AuthoredValue<IReward> {
  static void load(IReward& reward, const ContentValue& content);
  static void copy(const IReward& from, IReward& to, const Remap& /*remap*/) { to = from; }
  /// Copies share the reward.
  static bool equals(const IReward& mine, const IReward& theirs, const Remap& /*pairs*/) { return mine == theirs; }
  static void check(IReward& reward, ContentCheck& check);
};

}  // namespace brisk
