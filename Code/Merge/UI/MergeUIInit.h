#pragma once

#include "Code/CommonUI/CommonUIInit.h"
#include "Code/Merge/Prices.h"
#include "Code/Merge/UI/Tutorial.h"
#include "Code/Merge/UI/UnitPurchase.h"

namespace brisk::merge {

/// Ties the merge game's widgets and the common screens to a level, for as long as the widgets exist.
class MergeUI::Init : public CommonUI::Init {
 public:
  /// One of the two buttons that buy the first unit of a chain.
  struct BuyButton {
    UIButton::StateVal canBuyVal;
    IRxVal<int> priceVal;
  };

  /// `grid` is the player's.
  Init(Handle<MergeUI> backing, const Level& level, Handle<MergeGameGrid> grid);
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  /// Both from 0 to 1.
  void showHealth(float allies, float enemies) const;
  /// Completes when the popup has closed.
  Future<Nothing> newUnitUnlocked(Handle<MergeMainUnit> before, Handle<MergeMainUnit> after,
                                  const ITracker& tracker) const;

  const BuyButton& meleeButton() const { return _melee; }
  const BuyButton& rangedButton() const { return _ranged; }
  /// A push buys at once, also when the player cannot pay.
  const Subject<bool>& ifTrueBuyMeleeIfFalseBuyRanged() const { return _ifTrueBuyMeleeIfFalseBuyRanged; }

 private:
  void setupPopups() const;
  void openOffers() const;
  BuyButton setupBuyButton(Prices::Kind kind, Handle<UIButton> button, Handle<TextLabel> priceText) const;
  void offerUnitsForAd(Handle<MergeMainUnit> unit) const;
  void giveUnitsForAd(Handle<MergeMainUnit> unit) const;

  Handle<MergeUI> _backing;
  const Level& _level;
  ITracker _tracker;
  Tutorial _tutorial;
  Subject<bool> _ifTrueBuyMeleeIfFalseBuyRanged;
  BuyButton _ranged;
  BuyButton _melee;
};

}  // namespace brisk::merge
