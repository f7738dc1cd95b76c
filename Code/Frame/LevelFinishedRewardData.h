#pragma once

#include <string>
#include <variant>

#include "Code/Economy/IReward.h"
#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Functional/Either.h"
#include "Code/Lib/UI/UIButton.h"

namespace brisk {

/// In the order of `LevelFinishedRewardData::IData`.
enum class FinishScreenType { Runner, RunnerEndless, SpinWheelWon, SpinWheelLost };

/// What a mode wants the level-finished screen to show. The screen claims nothing and never leaves by itself: the
/// actions here do both, through a `FinishedLevelExit`.
struct LevelFinishedRewardData {
  /// An offer of more rewards.
  struct UpgradeDataUsingRewards {
    RewardList from;
    RewardList to;
    IRxVal<std::string> text;
    UIButton::Data upgrade;
  };

  /// Where the wheel stops is known as it starts to turn, and its prize is kept then, so that a quit in the middle of
  /// the turn loses nothing; the screen is left once the wheel shows it.
  struct UpgradeDataUsingWheel {
    /// Takes the multiplied soft currency as the wheel starts to turn.
    Closure<void(int)> keep;
    /// The wheel has stopped on what `keep` took.
    Closure<void()> upgrade;
  };

  using RewardsOrOffer = Either<RewardList, UpgradeDataUsingRewards>;

  struct RegularRunner {
    RewardsOrOffer upgrade;
    UIButton::Data continueButton;
  };

  struct EndlessRunner {
    RewardsOrOffer upgrade;
    UIButton::Data continueButton;
    float traveled;
    /// The best before this run.
    float best;
  };

  struct WheelResult {
    int gained;
    Option<UpgradeDataUsingWheel> upgrade;
    UIButton::Data continueButton;
    int gainedHC;
  };
  struct SpinWheelWon : WheelResult {};
  struct SpinWheelLost : WheelResult {};

  using IData = std::variant<RegularRunner, EndlessRunner, SpinWheelWon, SpinWheelLost>;

  FinishScreenType type() const { return static_cast<FinishScreenType>(data.index()); }

  IData data;
};

}  // namespace brisk
