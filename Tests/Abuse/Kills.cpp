#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <ctime>
#include <map>
#include <optional>

#include "Apps/Shared/Bots/Bot.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/ILevelSelection.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Tests/Abuse/Abuses.h"
#include "Tests/Abuse/Receipt.h"
#include "Tests/Abuse/Visitor.h"

namespace brisk::abuse {
namespace {

using Deed = Receipt::Deed;

constexpr int framesUntilStoreHasReported = 2 * Playtest::framesPerSecond;

/// Has the kernel send this process SIGKILL. Chance picks one of the first moments that it is told of, and then a
/// delay between 20 µs and 0.2 s, evenly over the powers of ten: a save takes as little as the one, a reload as much as
/// the other.
class Fuse {
 public:
  explicit Fuse(RandomGenerator& random)
      : _momentsLeft(random.range(0, 6)), _nanoseconds(std::lround(2e4F * std::pow(1e4F, random.value()))) {}

  void passMoment() {
    if (_momentsLeft-- != 0) return;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec delay{.it_value = {.tv_nsec = _nanoseconds}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
      throw std::runtime_error("Cannot set a timer");
    }
  }

 private:
  int _momentsLeft;
  long _nanoseconds;
};

/// Holds the save of a game that has just started against the last receipt.
void audit(Playtest& game) {
  game.wait(framesUntilStoreHasReported);
  const std::string& folder = *game.options().game.saveFolder;
  const Receipt receipt = Receipt::readFrom(folder);
  if (const Belongings after = Belongings::now(folder); !receipt.allows(after)) {
    throw StepFailure(fmt::format("{} began with {}, and left {}", enumName(receipt.deed), receipt.before.toString(),
                                  after.toString()));
  }
  requireNoErrors(game);
}

/// Plays and buys until the fuse ends the process.
class DoomedPlayer {
 public:
  explicit DoomedPlayer(PlaytestOptions options)
      : _options(std::move(options)), _random(~*_options.game.seed), _fuse(_random) {}

  [[noreturn]] void live() {
    _fuse.passMoment();
    Playtest game(_options, watchfulProbe());
    audit(game);
    for (;;) {
      note(Deed::Playing);
      reachMenu(game);
      constexpr std::array deeds{&DoomedPlayer::buyGems, &DoomedPlayer::buyGoods, &DoomedPlayer::playRound};
      (this->*deeds.at(_random.range(0, static_cast<int>(deeds.size()))))(game);
      game.wait(Playtest::framesPerSecond);
      requireNoErrors(game);
    }
  }

 private:
  void note(Deed deed) const { Receipt::write(deed, *_options.game.saveFolder); }

  void begin(Deed deed) {
    note(deed);
    _fuse.passMoment();
  }

  GameProbe watchfulProbe() {
    GameProbe probe = GameProbe::standard();
    probe.isLevelWon = [this, isLevelWon = probe.isLevelWon] {
      const bool isWon = isLevelWon();
      afterFrame(isWon);
      return isWon;
    };
    return probe;
  }

  void afterFrame(bool isWon) {
    if (!std::exchange(_wasWon, isWon) && isWon) begin(Deed::LeavingWonLevel);
    // What is saved in two steps is caught out right after the first.
    const std::pair progress(Currencies::instance().softCurrency.value(), ILevelSelection::NoSelection().levelIndex());
    if (std::exchange(_progress, progress).value_or(progress) != progress) _fuse.passMoment();
  }

  void buyGems(Playtest& game) {
    if (!askForGems(game)) return;
    begin(Deed::BuyingGems);
    game.tap("ConfirmPurchase");
  }

  void buyGoods(Playtest& game) {
    const bool isInShop = browseShop(game, _random.range(0, 100));
    begin(Deed::BuyingGoods);
    tryTap(game, isInShop ? "Buy" : "BuyMelee");
  }

  void playRound(Playtest& game) {
    begin(Deed::Playing);
    Bot::playRound(game);
  }

  PlaytestOptions _options;
  RandomGenerator _random;
  Fuse _fuse;
  bool _wasWon = false;
  std::optional<std::pair<float, int>> _progress;
};

/// Answers the child's wait status. This process never starts a game itself, so it has no threads to lose in a fork.
int inChildProcess(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot start a process");
  if (child == 0) {
    try {
      work();
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}\n", failure.what());
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

void prepareSave(const PlaytestOptions& options) {
  Playtest game(options);
  makeRich(game, 1);
  Receipt::write(Deed::Playing, *options.game.saveFolder);
}

void startOnceMore(const PlaytestOptions& options) {
  Playtest game(options);
  audit(game);
  startRun(game);
}

}  // namespace

std::string killAtRandom(const PlaytestOptions& options, int kills) {
  const TemporaryFolder folder;
  PlaytestOptions next = options;
  next.game.saveFolder = folder.path();
  if (inChildProcess([&next] { prepareSave(next); }) != 0) throw StepFailure("The game did not start at all");

  std::map<std::string_view, int> killsByDeed;
  for (int done = 0; done < kills; ++done) {
    next.game.seed = *options.game.seed * 1000 + done;
    const int status = inChildProcess([&next] { DoomedPlayer(next).live(); });
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      throw StepFailure(fmt::format("The game failed after {} kills, with the wait status {}", done, status));
    }
    ++killsByDeed[enumName(Receipt::readFrom(folder.path()).deed)];
  }
  if (inChildProcess([&next] { startOnceMore(next); }) != 0) throw StepFailure("The game failed after the last kill");

  std::string figures = fmt::format("{} kills, {} packs paid for, {}; the last receipts:", kills,
                                    packsPaidFor(folder.path()), Receipt::readFrom(folder.path()).before.toString());
  for (const auto& [deed, count] : killsByDeed) figures += fmt::format(" {} {}", count, deed);
  return figures;
}

}  // namespace brisk::abuse
