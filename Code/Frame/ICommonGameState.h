#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Code/Economy/CommonGameMode.h"
#include "Code/Lib/Functional/ClosedSet.h"
#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Sprite;
struct LevelFinishedRewardData;

/// The kind of a game state, by which the screens are toggled.
enum class CommonGameStateEnum {
  AutoGenCurrency = 0,
  DailyRewards = 1,
  Dead = 2,
  Finished = 3,
  MainMenu = 4,
  Paused = 5,
  Playing = 6,
  Settings = 7,
  Shop = 8,
  SpinWheel = 9,
  UpgradesWindow = 10,
  OfflineEarnings = 11,
};

/// One choice of the upgrades window.
struct UpgradeOffer {
  Handle<Sprite> icon;
  std::string name;
  float weight = 1;
  Closure<void()> apply;
};

/// The twelve kinds. Name them through `ICommonGameState`.
struct GameStateKinds {
  struct MainMenu {};
  struct Shop {};
  struct DailyRewards {};
  struct Settings {};
  /// The currency farms.
  struct AutoGenCurrency {};
  struct OfflineEarnings {
    float softCurrency;
  };
  /// The wheel before a run.
  struct SpinWheel {
    CommonGameMode mode;
  };
  struct Playing {
    CommonGameMode mode;
  };
  struct Paused {
    CommonGameMode mode;
  };
  /// The run is lost, and a revive is on offer.
  struct Dead {
    CommonGameMode mode;
  };
  struct UpgradesWindow {
    CommonGameMode mode;
    ReadOnlyList<UpgradeOffer> upgrades;
  };
  struct Finished {
    template <std::same_as<LevelFinishedRewardData> Data>
    Finished(CommonGameMode runMode, Data data)
        : mode(runMode), finishData(std::make_shared<const Data>(std::move(data))) {}

    CommonGameMode mode;
    std::shared_ptr<const LevelFinishedRewardData> finishData;
  };

  using Set = ClosedSet<MainMenu, Shop, DailyRewards, Settings, AutoGenCurrency, OfflineEarnings, SpinWheel, Playing,
                        Paused, Dead, UpgradesWindow, Finished>;
};

/// Where the game is; `MainMenu` by default. A state with data is a new one each time it is made, so a cell that is set
/// to `Playing` twice tells its subscribers twice, while `MainMenu` again changes nothing.
///
///     state.set(ICommonGameState::Playing{CommonGameMode::Level});
///     if (state.value().is<ICommonGameState::Playing, ICommonGameState::Paused>()) ...
///     if (auto dead = state.value().as<ICommonGameState::Dead>()) revive(dead->mode);
class ICommonGameState : public GameStateKinds, public GameStateKinds::Set {
 public:
  using ClosedSet::ClosedSet;

  CommonGameStateEnum enm() const;
  /// The mode of the run; `Level` in the menus.
  CommonGameMode runMode() const;
  /// "MainMenu", "Playing-Endless" and so on. Analytics reports these texts.
  std::string toString() const;
};

}  // namespace brisk
