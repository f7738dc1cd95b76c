#pragma once

#include "Code/Lib/Reactive/Future.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Merge/UI/UnitCard.h"

namespace brisk {
class UIButton;
class VornetManagerV2;
}  // namespace brisk

namespace brisk::merge {

/// Presents a unit that the player has just merged for the first time.
class NewMergeUnitUnlockedPopup final : public UnitCard {
 public:
  /// Completes when OK has been clicked and the popup has closed.
  Future<Nothing> show(Handle<MergeMainUnit> before, Handle<MergeMainUnit> after, const ITracker& tracker);
  void hide() const;

  IRxVal<bool> visible() const { return _visible; }

 private:
  Handle<TextLabel> _deltaHp;
  Handle<TextLabel> _deltaAttack;
  Handle<UIButton> _okButton;
  Handle<VornetManagerV2> _tween;
  AUTHORED_FIELDS_AFTER(UnitCard, _deltaHp, _deltaAttack, _okButton, _tween);

  RxRef<bool> _visible{false};
};

}  // namespace brisk::merge
