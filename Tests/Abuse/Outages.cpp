/*
 * Plays the game through while one of its online services, or all of them together, fails or
 * stalls, and treats an error that the game logs as a failed step. `breakServices` takes the cases
 * in order from `allOutages` and gives each one a `Playtest` and a seed of its own. `playThrough`
 * sets the mode after that `Playtest` exists, drives menus, shop and runs, and lets the service
 * answer again before it checks for errors. The first failure ends the series, with the outage
 * named in its message.
 */
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/Monkey.h"
#include "Engine/Core/EnumNames.h"
#include "Platform/LocalServices.h"
#include "Tests/Abuse/Abuses.h"
#include "Tests/Abuse/Visitor.h"

namespace brisk::abuse {
namespace {

constexpr int framesUntilAllHaveAnswered = 4 * Playtest::framesPerSecond;
constexpr int monkeyEvents = 60;

struct Outage {
  std::string_view service;
  ServiceMode mode;
  /// It begins only after the services have started well.
  bool isLate;
};

// The service varies slowest and the mode fastest, so 6 services, 2 times and 2 modes give 24
// outages. A cap of 4 in `breakServices` therefore leaves just those of "all".
std::vector<Outage> allOutages() {
  std::vector<Outage> outages;
  for (const std::string_view service : {"all", "ads", "store", "analytics", "remote values", "service layer"}) {
    for (const bool isLate : {false, true}) {
      for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Stall}) outages.push_back({service, mode, isLate});
    }
  }
  return outages;
}

void setMode(std::string_view service, ServiceMode mode) {
  // A cast to a reference throws `std::bad_cast` if the current services are not the local ones.
  auto& local = dynamic_cast<LocalServices&>(OnlineServices::current());
  const std::initializer_list<std::pair<std::string_view, StandIn*>> standIns{{"ads", &local.ads()},
                                                                              {"store", &local.store()},
                                                                              {"analytics", &local.analytics()},
                                                                              {"remote values", &local.remoteConfig()},
                                                                              {"service layer", &local.serviceLayer()}};
  for (const auto& [name, standIn] : standIns) {
    if (service == name || service == "all") standIn->setMode(mode);
  }
}

void askServices(Playtest& game) {
  reachMenu(game);
  if (askForGems(game)) tryTap(game, "ConfirmPurchase");
  reachMenu(game);
  if (browseShop(game, 6)) tryTap(game, "Watch");
  reachMenu(game);
}

void playThrough(const Outage& outage, const PlaytestOptions& options) {
  GameProbe probe = GameProbe::standard();
  probe.expectOutages();
  Playtest game(options, probe);
  if (outage.isLate) game.wait(framesUntilAllHaveAnswered);
  setMode(outage.service, outage.mode);

  reachMenu(game);
  Bot::playRound(game);
  makeRich(game, 2);
  askServices(game);
  playMonkey(game, monkeyEvents);
  reachMenu(game);
  startRun(game);

  // The answers that were kept back arrive in a scene that never asked.
  setMode(outage.service, ServiceMode::Answer);
  // As long as a late outage waits before it begins, so that errors caused by late answers are
  // logged before the check below.
  game.wait(framesUntilAllHaveAnswered);
  reachMenu(game);
  game.finish();
  requireNoErrors(game);
}

}  // namespace

std::string breakServices(const PlaytestOptions& options, int mostCases) {
  std::vector<Outage> outages = allOutages();
  outages.resize(std::min<size_t>(outages.size(), mostCases));
  // A copy, so that the caller's options keep their seed. The seed must be set, since it is
  // dereferenced.
  PlaytestOptions next = options;
  for (const Outage& outage : outages) {
    try {
      playThrough(outage, next);
      ++*next.game.seed;
    } catch (const StepFailure& failure) {
      throw StepFailure(fmt::format("With {} set to {} {}: {}", outage.service, enumName(outage.mode),
                                    outage.isLate ? "later" : "from the start", failure.what()));
    }
  }
  return fmt::format("{} outages", outages.size());
}

}  // namespace brisk::abuse
