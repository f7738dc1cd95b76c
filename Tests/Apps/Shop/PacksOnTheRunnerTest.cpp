#include <csignal>
#include <filesystem>

#include "Tests/Apps/Shop/RunnerMenuFixture.h"

namespace brisk {
namespace {

using namespace testing;

constexpr const char* boughtEvent = R"({"name":"purchase_successful","params":{"id":"gems_medium"}})";

class PacksOnTheRunner : public RunnerMenuFixture {
 protected:
  void payForPack() {
    tap({"BuyGems", "Buy[2]"});
    game->tapWhenReady("ConfirmPurchase");
  }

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
  ASSERT_EXIT(payAndGetKilled(), KilledBySignal(SIGKILL), "");
  ASSERT_TRUE(storeAwaitsAcknowledgement());
  ASSERT_EQ(PreferenceStore(folder.path()).getFloat(gemsKey), 0);

  start();
  EXPECT_EQ(stored().getFloat(gemsKey), 120);
  EXPECT_FALSE(storeAwaitsAcknowledgement());

  game->killAndRestart();
  reachMenu();
  EXPECT_EQ(stored().getFloat(gemsKey), 120);
  EXPECT_THAT(events("purchase_successful"), ElementsAre(boughtEvent));
}

TEST_F(PacksOnTheRunner, NothingIsWrittenThroughALinkPlantedAtANameThatTheGameWrites) {
  namespace fs = std::filesystem;
  const TemporaryFolder outside;
  std::vector<std::string> planted;
  fs::remove(folder.path() + "/lock");  // Left by the store that wrote the save.
  for (const char* name : {"game.log", "analytics.jsonl", "lock", "purchases.json", "purchases.json.new"}) {
    const std::string kept = outside.path() + "/" + name;
    ASSERT_TRUE(TextFile::replace(kept, "kept"));
    fs::create_symlink(kept, folder.path() + "/" + name);
    planted.push_back(kept);
  }
  fs::create_symlink(outside.path() + "/made", folder.path() + "/purchases.json.new-2");

  start();
  payForPack();
  game->wait(Playtest::framesPerSecond);
  game->restart();
  reachMenu();
  EXPECT_EQ(stored().getFloat(gemsKey), 120);
  for (const std::string& kept : planted) EXPECT_EQ(TextFile::read(kept), "kept") << kept;
  EXPECT_FALSE(fs::exists(outside.path() + "/made"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() + "/purchases.json")));
}

}  // namespace
}  // namespace brisk
