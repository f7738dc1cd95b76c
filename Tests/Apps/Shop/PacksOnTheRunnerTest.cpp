/*
 * Buys gem packs through the runner's menu and checks what survives a cancel, a kill or a restart.
 * The tests share the fixture's folder, where the purchase ledger, the saved gems and the logged
 * events outlive a run of the game. A payment stays in the ledger until it is acknowledged, and a
 * start grants what it still finds there.
 */
#include <csignal>
#include <filesystem>

#include "Tests/Apps/Shop/RunnerMenuFixture.h"

namespace brisk {
namespace {

using namespace testing;

constexpr const char* boughtEvent = R"({"name":"purchase_successful","params":{"id":"gems_medium"}})";

class PacksOnTheRunner : public RunnerMenuFixture {
 protected:
  // Returns right after the confirming tap, so a caller that needs the grant has to let frames
  // pass first.
  void payForPack() {
    tap({"BuyGems", "Buy[2]"});
    game->tapWhenReady("ConfirmPurchase");
  }

  // SIGKILL cannot be caught, so no destructor or handler gets to finish the purchase; the abort
  // only keeps the promise of noreturn.
  [[noreturn]] void payAndGetKilled() {
    start();
    payForPack();
    std::raise(SIGKILL);
    std::abort();
  }

  bool storeAwaitsAcknowledgement() const {
    return TextFile::read(folder.path() + "/purchases.json").value_or("").find("gems_medium") != std::string::npos;
  }
};
using PacksOnTheRunnerDeathTest = PacksOnTheRunner;

TEST_F(PacksOnTheRunner, OnlyAConfirmedPackIsGranted) {
  start();
  tap({"BuyGems", "Buy[1]", "CancelPurchase", "Close"});
  EXPECT_EQ(stored().getFloat(gemsKey), 0);

  payForPack();
  game->wait(Playtest::framesPerSecond);
  game->killAndRestart();
  reachMenu();
  EXPECT_EQ(stored().getFloat(gemsKey), 120);
  EXPECT_TRUE(game->shows("120"));
  EXPECT_THAT(events(R"("name":"purchase_)"),
              ElementsAre(R"({"name":"purchase_failed","params":{"id":"gems_small"}})", boughtEvent));
}

TEST_F(PacksOnTheRunnerDeathTest, AProcessKilledBetweenPaymentAndGrantGrantsOnceAtTheNextStart) {
  // The payment happens in a child process, so only the files in the folder reach the start below.
  ASSERT_EXIT(payAndGetKilled(), KilledBySignal(SIGKILL), "");
  ASSERT_TRUE(storeAwaitsAcknowledgement());
  ASSERT_EQ(PreferenceStore(folder.path()).getFloat(gemsKey), 0);

  start();
  EXPECT_EQ(stored().getFloat(gemsKey), 120);
  EXPECT_FALSE(storeAwaitsAcknowledgement());

  // Another start must find nothing left to grant: 120 gems, not 240.
  game->killAndRestart();
  reachMenu();
  EXPECT_EQ(stored().getFloat(gemsKey), 120);
  EXPECT_THAT(events("purchase_successful"), ElementsAre(boughtEvent));
}

TEST_F(PacksOnTheRunner, NothingIsWrittenThroughALinkPlantedAtANameThatTheGameWrites) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    void (*plant)(const fs::path& target, const fs::path& link);
  } links[] = {
      {"a symbolic link", [](const fs::path& target, const fs::path& link) { fs::create_symlink(target, link); }},
      // Another name of a file kept elsewhere, which the game must not write into either.
      {"a hard link", [](const fs::path& target, const fs::path& link) { fs::create_hard_link(target, link); }},
  };
  float gems = 0;
  for (const auto& [what, plant] : links) {
    SCOPED_TRACE(what);
    const TemporaryFolder outside;
    std::vector<std::pair<std::string, std::string>> planted;
    fs::remove(folder.path() + "/lock");  // Left by the store that wrote the save, or the run before.
    // The clock stands still, so a ledger that lost its count would pay under the id of the run before.
    const std::string ledger = TextFile::read(folder.path() + "/purchases.json").value_or("kept");
    for (const char* name : {"game.log", "analytics.jsonl", "lock", "purchases.json", "purchases.json.new",
                             "prefs.db-wal", "prefs.db-journal", "prefs.db.new", "prefs.db.before-log"}) {
      const std::string kept = outside.path() + "/" + name;
      const std::string held = std::string_view(name) == "purchases.json" ? ledger : "kept";
      ASSERT_TRUE(TextFile::replace(kept, held));
      // Removes the name itself, as a link cannot be created where one exists.
      fs::remove(folder.path() + "/" + name);
      plant(kept, folder.path() + "/" + name);
      planted.emplace_back(kept, held);
    }
    fs::remove(folder.path() + "/purchases.json.new-2");
    // This link's target does not exist, so a write that followed it would show by creating
    // "made".
    fs::create_symlink(outside.path() + "/made", folder.path() + "/purchases.json.new-2");

    start();
    payForPack();
    game->wait(Playtest::framesPerSecond);
    game->restart();
    reachMenu();
    // The save carries over between the rounds: 120 gems after the first, 240 after the second.
    EXPECT_EQ(stored().getFloat(gemsKey), gems += 120);
    for (const auto& [kept, held] : planted) EXPECT_EQ(TextFile::read(kept), held) << kept;
    EXPECT_FALSE(fs::exists(outside.path() + "/made"));
    // symlink_status looks at the name without following it, so a symbolic link still in place
    // would fail here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() + "/purchases.json")));
    game->finish();
    EXPECT_THAT(game->errors(), IsEmpty());
    game.reset();
  }
}

}  // namespace
}  // namespace brisk
