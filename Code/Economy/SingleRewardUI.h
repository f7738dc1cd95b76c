#pragma once

#include "Code/Economy/IReward.h"
#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Reactive/Future.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Image;
class ParticleSystem;
class TextLabel;
class VornetManagerV2;

/// One reward on the screen.
class SingleRewardUI : public Component {
 public:
  enum class Type { SoftCurrency, AccessoryItem, Lootbox, MainObject, PaintSlot, TrailItem, HardCurrency };

  /// Sends the reward off; the future completes when it is gone.
  using FlyAway = Closure<Future<Nothing>()>;

  /// Shows `reward` and lets it pop in.
  FlyAway spawn(const IReward& reward, const RewardLooks& looks);

 private:
  void burst(float count, Handle<Sprite> icon, Color color) const;

  /// The amount or the item's name.
  Handle<TextLabel> _text1;
  /// The name of its kind.
  Handle<TextLabel> _text2;
  Handle<Image> _itemImage;
  Handle<ParticleSystem> _currencyParticleSystem;
  Handle<VornetManagerV2> _appearTween;
  Handle<VornetManagerV2> _flayAwayTween;
  StateToggleEnum<Type> _stateToggleEnum;
  AUTHORED_FIELDS(_text1, _text2, _itemImage, _currencyParticleSystem, _appearTween, _flayAwayTween, _stateToggleEnum);
};

}  // namespace brisk
