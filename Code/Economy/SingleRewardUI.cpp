/*
 * Fills one reward's view and hands back the closure that sends it off. spawn asks lookOf for the
 * layout and, for currencies, an amount with its colour; the amount decides between a particle
 * burst with a "+" text and the plain item name. The text bindings last until the flight ends or
 * the object goes, whichever is first.
 */
#include "Code/Economy/SingleRewardUI.h"

#include "Code/Economy/CurrencyData.h"
#include "Code/Economy/GamesExts.h"
#include "Code/Economy/RewardLooks.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Code/Lib/UI/BindText.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/UI/Image.h"

namespace brisk {
namespace {

struct Amount {
  float count;
  Color color;
};

// Lets spawn treat all kinds of reward alike after one match.
struct Look {
  SingleRewardUI::Type layout;
  /// Only a currency has one.
  Option<Amount> amount = None;
};

// An extra currency borrows the soft currency's layout but keeps its own colour, and a background
// shares the lootbox layout.
Look lookOf(const IReward& reward, const RewardLooks& looks) {
  using Type = SingleRewardUI::Type;
  const auto currency = [](Type layout, float count, Color color) {
    return Look{layout, Some::a(Amount{count, color})};
  };
  return reward.match(
      [&](const IReward::SoftCurrencyReward& soft) {
        return currency(Type::SoftCurrency, soft.count, looks.softCurrencyColor);
      },
      [&](const IReward::HardCurrencyReward& hard) {
        return currency(Type::HardCurrency, hard.count, looks.hardCurrencyColor);
      },
      [&](const IReward::ExtraCurrencyReward& extra) {
        return currency(Type::SoftCurrency, extra.count, extra.currencyData->color());
      },
      [](const IReward::AccessoryItemReward&) { return Look{Type::AccessoryItem}; },
      [](const IReward::BackgroundSpriteReward&) { return Look{Type::Lootbox}; },
      [](const IReward::LootboxReward&) { return Look{Type::Lootbox}; },
      [](const IReward::MainObjectReward&) { return Look{Type::MainObject}; },
      [](const IReward::PaintSlotReward&) { return Look{Type::PaintSlot}; },
      [](const IReward::TrailItemReward&) { return Look{Type::TrailItem}; });
}

/// One for one at first, then ever more slowly.
int particlesFor(float count) {
  constexpr float few = 20;
  constexpr float plenty = 1000;
  constexpr float unitsPerFurtherParticle = 50;
  constexpr int most = 50;
  if (count >= plenty) return most;
  // 12 gives 12 particles and 100 gives 100 / 50 + 20 = 22. From 1000 on the count is fixed at 50.
  return math::toInt(count < few ? count : count / unitsPerFurtherParticle + few);
}

void show(Handle<TextLabel> label, const IRxVal<std::string>& text, const ITracker& tracker) {
  bindText(label, text, tracker);
  // Clears whatever tint the label had before.
  label->setColor(Color::white());
}

}  // namespace

REGISTER_KIND(Component, SingleRewardUI);

SingleRewardUI::FlyAway SingleRewardUI::spawn(const IReward& reward, const RewardLooks& looks) {
  const DisposableTracker itemTracker;
  // The bindings get a tracker of their own, nested in the object's: they can end early with the
  // flight, yet still end if the object is destroyed before that.
  const ITracker objectTracker = asDisposableTracker(*this);
  objectTracker.track(itemTracker);

  const auto icon = reward.icon(looks.softCurrencySprite, looks.hardCurrencySprite);
  _itemImage->setSprite(icon);
  // The appearance goes last, so that its start is what shows where both move the same thing.
  _flayAwayTween->manager().stopAndResetToStart();
  // Both tweens are rewound before the layout and texts are set, and only the appearance is played
  // here; the other waits for the returned closure.
  _appearTween->manager().stopAndResetToStart();

  const auto [layout, amount] = lookOf(reward, looks);
  if (amount) burst(amount->count, icon, amount->color);
  _stateToggleEnum.SetInstant(layout);
  // A count of 5 shows as "+" and its short form; rewards without an amount show their name.
  show(_text1,
       amount ? RxVal::a("+" + GamesExts::toMinimalString(amount->count, true)) : reward.getRewardItemName(looks),
       itemTracker);
  show(_text2, reward.getRewardTypeName(looks), itemTracker);
  _appearTween->manager().play();

  // Everything is captured by value, since the closure runs after spawn has returned.
  return [tween = _flayAwayTween, itemTracker, objectTracker] {
    return tween->manager().playToEnd().map([itemTracker, objectTracker](Nothing) {
      itemTracker.dispose();
      // The disposed tracker is also taken out of the object's, which would otherwise go on
      // holding it.
      objectTracker.untrack(itemTracker);
      return nothing;
    });
  };
}

// Sets count, sprite and tint before playing, so the burst starts with this reward's look.
void SingleRewardUI::burst(float count, Handle<Sprite> icon, Color color) const {
  _currencyParticleSystem->setBursts({{0, particlesFor(count)}});
  _currencyParticleSystem->setSprite(icon);
  _currencyParticleSystem->setTint(color);
  _currencyParticleSystem->play();
}

}  // namespace brisk
