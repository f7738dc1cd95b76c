/*
 * Lists the upgrades that a player may be offered at this moment, each with a weight and a closure
 * that applies it. `upgradeOffers` walks fixed tables of counted upgrades and adds the projectile
 * switches and the heal, reading the player's state through an `OfferList` that lives only for
 * that call. Making the list changes nothing about the player. When a closure runs, a counted
 * upgrade or a switch writes its count, and the heal calls the player's `heal`.
 */
#include "Code/TopDown/Upgrades/UpgradeOffers.h"

#include <algorithm>
#include <array>

#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Engine/Core/EnumNames.h"

namespace brisk::topdown {
namespace {

using Type = UpgradeType;
using Count = UpgradeTypeState;

/// An offer that raises a count.
struct Counted {
  Type type;
  Count count;
  /// Where its weight reaches 0.
  float maxLevel;
  // Sets the weight while the count is 0: a rating of 0 gives 200, 0.5 gives 137.5 and 1 gives 75.
  float howGoodIsIt0to1;
};

constexpr auto offersBeforeSwitches = std::to_array<Counted>({
    {Type::ExtraFrontProjectile, Count::ExtraFrontProjectile, 2, 0.65F},
    {Type::FasterProjectiles, Count::FasterProjectiles, 2, 0.25F},
    {Type::ExtraFireRate, Count::ExtraFireRate, 2, 0.3F},
    {Type::ExtraMaxHealth, Count::ExtraMaxHealth, 5, 0.5F},
    {Type::ExtraBackArrow, Count::ExtraBackArrow, 3, 0.1F},
    {Type::ExtraRicochetOffWallsCount, Count::ExtraRicochetOffWallsCount, 3, 0.26F},
    {Type::ExtraRicochetOffEnemiesPiercingCount, Count::ExtraRicochetOffEnemiesPiercingCount, 2, 0.46F},
    {Type::FriendShooter, Count::FriendShooter, 2, 0.8F},
    {Type::SpawnExtraSmallerProjectileOnHit, Count::SpawnExtraSmallerProjectileOnHit, 1, 0.75F},
    {Type::SlowDownEnemyOnHit, Count::SlowDownEnemyOnHit, 2, 0.05F},
    {Type::SetEnemyOnFireOnHit, Count::SetEnemyOnFireOnHit, 2, 0.35F},
    {Type::PoisonEnemyOnHit, Count::PoisonEnemyOnHit, 2, 0.35F},
    {Type::ThunderStrikeOnEnemyHit, Count::ThunderStrikeOnEnemyHit, 2, 0.5F},
    {Type::SpawnExtraSmallerProjectileOnEnemyDeath, Count::SpawnExtraSmallerProjectileOnEnemyDeath, 1, 0.4F},
    {Type::FlyingSawsCount, Count::FlyingSawsCount, 4, 0.15F},
    {Type::FlyingFireballsCount, Count::FlyingFireballsCount, 4, 0.25F},
    {Type::FlyingSnowballsCount, Count::FlyingSnowballsCount, 4, 0.25F},
    {Type::ExtraXpDrops, Count::ExtraXpDrops, 4, 0.25F},
    {Type::ExtraDamageIncrease, Count::ExtraDamageIncrease, 4, 0.65F},
    {Type::MoveSpeedIncrease, Count::MoveSpeedIncrease, 4, 0.12F},
    {Type::VelmorWalkOnWater, Count::VelmorWalkOnWater, 1, 0.55F},
});
constexpr auto offersAfterSwitches = std::to_array<Counted>({
    {Type::FriendShooter, Count::FriendShooter, 2, 1},
    {Type::FriendPuncher, Count::FriendPuncher, 2, 0.9F},
    {Type::ShieldCount, Count::ShieldCount, 2, 0.24F},
    {Type::HealOnHit, Count::HealOnHit, 2, 0.84F},
});
constexpr Counted knockback{Type::ExtraKnockback, Count::ExtraKnockback, 3, 0.14F};

/// Taking one of these rules out the others.
constexpr std::array orbiters{Count::FlyingSawsCount, Count::FlyingFireballsCount, Count::FlyingSnowballsCount};
/// By the number that each stores.
constexpr std::array projectileSwitches{Type::TurnProjectileToArrow, Type::TurnProjectileToLaser,
                                        Type::TurnProjectileToBomb};
constexpr float howGoodIsASwitch = 0.5F;
constexpr float healedShare = 0.15F;

float baseWeight(float howGoodIsIt0to1) { return Exts::remap(howGoodIsIt0to1, 0, 1, 200, 75); }

class OfferList {
 public:
  OfferList(const UpgradesDatas& datas, const UpgradeCandidate& player) : _datas(datas), _player(player) {}

  void addCounted(const Counted& offer) {
    if (isRuledOut(offer.count)) return;
    const int taken = timesTaken(offer.count);
    // Falls as the count rises. `ExtraFrontProjectile` starts at 118.75, has 59.375 after one and
    // 0 after two; at 0 it is still listed.
    const float weight =
        Exts::remap(static_cast<float>(taken), 0, offer.maxLevel, baseWeight(offer.howGoodIsIt0to1), 0);
    addUpgr(offer.type, weight, setting(offer.count, taken + 1));
  }

  void addProjectileSwitches() {
    constexpr Count key = Count::Projectile_Arrow0_Laser1_Bomb2;
    for (int kind = 0; kind < std::ssize(projectileSwitches); ++kind) {
      // The index is also the number stored in the count, so the order of `projectileSwitches`
      // must match it. The kind in use is left out. With nothing stored the count reads 0, so a
      // new run is not offered the arrow.
      if (kind != timesTaken(key)) addUpgr(projectileSwitches[kind], baseWeight(howGoodIsASwitch), setting(key, kind));
    }
  }

  void addHeal() {
    const float canHeal = _player.maxHealth * healedShare;
    // Offered only when a full heal fits: with a maximum of 100, 90 left gives no offer, and 40
    // left gives one of weight 134.
    if (_player.maxHealth - _player.healthLeft < canHeal) return;
    // The closure holds its own `heal` and amount, so applying the offer does not reach back into
    // `_player`, which is only a reference.
    addUpgr(Type::Heal, Exts::remap(_player.healthLeft / _player.maxHealth, 0, 1, 200, 35),
            [heal = _player.heal, canHeal] { heal(canHeal); });
  }

  const std::vector<UpgradeOffer>& offers() const { return _offers; }

 private:
  int timesTaken(Count count) const { return countOf(_player.upgradesApplied.value(), count); }

  bool isRuledOut(Count count) const {
    const auto isRival = [&](Count other) { return other != count && timesTaken(other) > 0; };
    // Only orbiters can be ruled out. Once a saw is taken, fireballs and snowballs drop out, while
    // further saws stay on offer.
    return std::count(orbiters.begin(), orbiters.end(), count) > 0 &&
           std::any_of(orbiters.begin(), orbiters.end(), isRival);
  }

  Closure<void()> setting(Count count, int value) const {
    // `value` is fixed when the offer is listed, but the other counts are read when it is applied,
    // so changes made to them in between are kept.
    return [counts = _player.upgradesApplied, count, value] { counts.set(counts.value().setItem_(count, value)); };
  }

  void addUpgr(Type type, float weight, const Closure<void()>& apply) {
    // A type that `datas` lacks gets an empty record, so it is still offered, under its enum name.
    const UpgradeData data = _datas.get(type).getOrElse({});
    _offers.push_back({data.icon(), data.name() ? data.name()->get() : std::string(enumName(type)), weight, apply});
  }

  const UpgradesDatas& _datas;
  const UpgradeCandidate& _player;
  std::vector<UpgradeOffer> _offers;
};

}  // namespace

ReadOnlyList<UpgradeOffer> upgradeOffers(const UpgradesDatas& datas, const UpgradeCandidate& player) {
  OfferList list(datas, player);
  for (const Counted& offer : offersBeforeSwitches) list.addCounted(offer);
  list.addProjectileSwitches();
  for (const Counted& offer : offersAfterSwitches) list.addCounted(offer);
  list.addHeal();
  list.addCounted(knockback);
  return list.offers();
}

}  // namespace brisk::topdown
