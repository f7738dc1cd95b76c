/*
 * Answers what kind a state is, which mode its run has and how it reads as text, by matching on
 * the closed set of kinds. The last two share one lookup of the mode: without one, `runMode` falls
 * back to `Level`, while `toString` leaves the mode out.
 */
#include "Code/Frame/ICommonGameState.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"

namespace brisk {
namespace {

Option<CommonGameMode> modeOf(const ICommonGameState& state) {
  return state.match([](const auto& kind) -> Option<CommonGameMode> {
    // Decided at compile time for each kind, so a new kind with a `mode` member is picked up
    // without a change here.
    if constexpr (requires { kind.mode; }) {
      return Some::a(kind.mode);
    } else {
      return None;
    }
  });
}

}  // namespace

CommonGameStateEnum ICommonGameState::enm() const {
  using Enum = CommonGameStateEnum;
  // One case for each kind and no catch-all, so a kind that joins the set needs its own line here.
  return match(
      [](const MainMenu&) { return Enum::MainMenu; },                                                          //
      [](const Shop&) { return Enum::Shop; },                                                                  //
      [](const DailyRewards&) { return Enum::DailyRewards; }, [](const Settings&) { return Enum::Settings; },  //
      [](const AutoGenCurrency&) { return Enum::AutoGenCurrency; },
      [](const OfflineEarnings&) { return Enum::OfflineEarnings; },
      [](const SpinWheel&) { return Enum::SpinWheel; },  //
      [](const Playing&) { return Enum::Playing; },      //
      [](const Paused&) { return Enum::Paused; },        //
      [](const Dead&) { return Enum::Dead; },            //
      [](const UpgradesWindow&) { return Enum::UpgradesWindow; }, [](const Finished&) { return Enum::Finished; });
}

CommonGameMode ICommonGameState::runMode() const { return modeOf(*this).getOrElse(CommonGameMode::Level); }

std::string ICommonGameState::toString() const {
  const std::string_view kind = enumName(enm());
  const auto mode = modeOf(*this);
  return mode ? format("{0}-{1}", kind, enumName(*mode)) : std::string(kind);
}

}  // namespace brisk
