#pragma once

#include <vector>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"

namespace brisk {

class ButtonTone;
class ParticleSystem;
class SpinWheelOption;
class TextLabel;
class UIButton;
class UiRect;
class VornetManagerV2;

/// The wheel before a run, on which the player wins upgrades for it: once a day for free, and otherwise for an ad.
/// Where there is nothing to win or no way to pay, the run starts at once.
class SpinWheelScreen final : public CommonScreen {
 public:
  /// `count` steps of the mode's upgrade `option`.
  struct Prize {
    int option;
    int count;
  };

  void setup(const CommonUIContext& context) override;

 private:
  bool canSpinWheelForFree() const;
  bool isWorthShowing(const CommonUIContext& context) const;
  void showPriceOfSpin(const CommonUIContext& context);
  void setupWheel(const CommonUIContext& context) const;
  std::vector<Handle<SpinWheelOption>> makeSectors(const CommonUIContext& context,
                                                   const std::vector<Prize>& prizes) const;
  void award(const CommonUIContext& context, Prize prize) const;

  Handle<UIButton> _spinWheelButton;
  Handle<UIButton> _spinWheelCloseButton;
  Handle<UiRect> _spinWheel;
  Handle<SpinWheelOption> _spinWheelOptionTemplate;
  Handle<ParticleSystem> _spinWheelParticles;
  IEffectActions _spinWheelClickEvent;
  Handle<VornetManagerV2> _spinWheelRewardTween;
  Handle<TextLabel> _spinWheelButtonText;
  Handle<TextLabel> _spinWheelContinueButtonText;
  Handle<TextLabel> _spinWheelRewardText;
  StateToggleBool _isSpinFree;
  /// The button of a free spin is not the colour of an ad.
  Handle<ButtonTone> _freeSpinTone;
  TranslationKey _spinWord;
  TranslationKey _spinAdWord;
  TranslationKey _playWord;
  /// Free for a layout's own use; the screen does not show it.
  TranslationKey _spinAgainAdWord;
  AUTHORED_FIELDS(_spinWheelButton, _spinWheelCloseButton, _spinWheel, _spinWheelOptionTemplate, _spinWheelParticles,
                  _spinWheelClickEvent, _spinWheelRewardTween, _spinWheelButtonText, _spinWheelContinueButtonText,
                  _spinWheelRewardText, _isSpinFree, _freeSpinTone, _spinWord, _spinAdWord, _playWord,
                  mayBeUnset(_spinAgainAdWord));

  /// The local day of the year on which a spin last won something.
  IRxRef<int> _dayOfLastWin;
};

}  // namespace brisk
