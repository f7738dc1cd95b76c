#pragma once

#include <vector>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Frame/LevelFinishedRewardData.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"

namespace brisk {

class ParticleSystem;
class SingleRewardUI;
class TextLabel;
class UiRect;

/// Shows what a run earned, and the offer to make more of it.
class LevelFinishedScreen final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;

 private:
  using Data = LevelFinishedRewardData;

  /// One result on the screen. Its tracker ends when the state moves on.
  struct Showing;

  void show(const Data& result, const Showing& showing);
  void showRewards(const Data::RewardsOrOffer& rewards, const Showing& showing) const;
  void showWheel(const Data::WheelResult& result, const Showing& showing) const;
  void labelSectors() const;
  IRxVal<std::string> traveledText(const Data& result, const TranslationKey& bestWord) const;

  StateToggleEnum<FinishScreenType> _levelFinishedType;
  Handle<UIButton> _levelFinishedUpgradeReward;
  Handle<UIButton> _levelFinishedUseRegularReward;
  /// The templates of a reward that is won, and of one that is on offer.
  Handle<SingleRewardUI> _levelFinishedRewardImage;
  Handle<SingleRewardUI> _levelFinishedRewardImage2;
  Handle<TextLabel> _levelFinishedText;
  Handle<TextLabel> _levelFinishedTraveledText;
  /// The wheel with its rim and pointer, shown only when it can be spun.
  Handle<SceneObject> _levelFinishedWheelFrame;
  Handle<UiRect> _levelFinishedSpinWheelV2;
  /// Clockwise from the top.
  std::vector<Handle<TextLabel>> _levelFinishedSpinWheelV2Texts;
  IEffectActions _spinWheelClickEvent;
  Handle<ParticleSystem> _spinWheelParticles;
  TranslationKey _newRecordWord;
  TranslationKey _newWord;
  TranslationKey _previousWord;
  TranslationKey _10xWinBonus;
  AUTHORED_FIELDS(_levelFinishedType, _levelFinishedUpgradeReward, _levelFinishedUseRegularReward,
                  _levelFinishedRewardImage, _levelFinishedRewardImage2, _levelFinishedText, _levelFinishedTraveledText,
                  _levelFinishedWheelFrame, _levelFinishedSpinWheelV2, _levelFinishedSpinWheelV2Texts,
                  _spinWheelClickEvent, _spinWheelParticles, _newRecordWord, _newWord, _previousWord, _10xWinBonus);
};

}  // namespace brisk
