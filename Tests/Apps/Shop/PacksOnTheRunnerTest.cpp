#include <csignal>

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
  ASSERT_EQ(PreferenceStore(folder.path() + "/prefs.db").getFloat(gemsKey), 0);

  start();
  EXPECT_EQ(stored().getFloat(gemsKey), 120);
  EXPECT_FALSE(storeAwaitsAcknowledgement());

  game->killAndRestart();
  reachMenu();
  EXPECT_EQ(stored().getFloat(gemsKey), 120);
  EXPECT_THAT(events("purchase_successful"), ElementsAre(boughtEvent));
}

}  // namespace
}  // namespace brisk
