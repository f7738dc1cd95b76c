#pragma once

#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Merge/MergeMainUnit.h"

namespace brisk {
class TextLabel;
}  // namespace brisk

namespace brisk::merge {

struct Level;

/// A button that sells a unit onto the player's grid.
struct UnitOffer {
  Handle<UIButton> button;
  Handle<MergeMainUnit> unit;
  Handle<TextLabel> priceText;
  IRxRef<float> currency;
  IRxVal<int> priceRx;
  /// Seconds until the unit shows. It is the player's, and its cell is taken, from the click on.
  float spawnDelay = 0;
  Closure<void()> onBought{};
  Closure<void()> onNotEnough{};
  /// The button's look while the currency cannot pay.
  Option<UIButton::StateOverride> notEnoughState{};
  /// Each event buys at once. It charges only if the currency can pay.
  IRxObservable<Nothing> buySubj{};
};

/// Wires the offer until `tracker` ends. Answers the button's state: disabled with a full grid and outside the menu.
UIButton::StateVal setupButton(const Level& level, const UnitOffer& offer, const ITracker& tracker);

}  // namespace brisk::merge
