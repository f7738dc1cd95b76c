/*
 * Checks how typed cells take their values from a served configuration file and when they keep
 * their defaults. A cell's first use sets off the fetch, and time must be played before the answer
 * shows. A bad file or value must be reported and leave the present value in place. The cells are
 * shared by all the tests here, which use `startAgain` to return them to their defaults.
 */
#include <sys/stat.h>

#include "Code/Services/IAdsManager.h"
#include "Tests/Code/Services/ServicesFixture.h"

namespace brisk {
namespace {

using namespace testing;

// The default of 7 differs from the 255 that a successful fetch brings, so the two can be told
// apart.
RemoteConfigFloat price{"price_multiplier", 7};
RemoteConfigFloat unserved{"unserved", 1.5f};
RemoteConfigLong big{"big", 0};
RemoteConfigString greeting{"greeting", "hello"};

class RemoteValues : public ServicesFixture {
 protected:
  void serve(const std::string& json) { TextFile::replace(pathOf("remote-config.json"), json); }

  /// As a new process has it once the remote configuration has been heard.
  float priceAtStart() {
    startAgain();
    // This first use makes the cell wait for the fetch, so the second read below gives the value
    // it received.
    price.value();
    play(2);
    return price.value();
  }
};
using RemoteValuesThreads = RemoteValues;

TEST_F(RemoteValues, ServedKeysReplaceTheirDefaultsAndOthersKeepThem) {
  serve(R"({"big": 9007199254740993, "greeting": "hi"})");
  EXPECT_EQ(price.value(), 7);
  EXPECT_EQ(unserved.value(), 1.5f);
  EXPECT_FALSE(IAdsManager::adsEnabled.value());
  play(1);
  // The served file does not name this key, yet a successful fetch still replaces the default.
  EXPECT_EQ(price.value(), 255);
  EXPECT_EQ(unserved.value(), 1.5f);
  EXPECT_TRUE(IAdsManager::adsEnabled.value());
  EXPECT_THAT(takeInfos(), Contains("Got value for `price_multiplier`: `255` from FirebaseRemoteConfig"));
  // First used after the push.
  EXPECT_EQ(big.value(), 9007199254740993);
  EXPECT_EQ(greeting.value(), "hi");

  startAgain(ServiceMode::Stall);
  play(1);
  EXPECT_EQ(price.value(), 7);
}

TEST_F(RemoteValues, AMalformedOrTooLargeFileFailsTheFetchAndTheDefaultsStay) {
  // The padding alone is 1,048,576 characters. The file is otherwise valid, so a price of 10 would
  // show that the size was not checked.
  const std::string tooLarge = R"({"price_multiplier": 10, "padding": ")" + std::string(1 << 20, ' ') + "\"}";
  for (const std::string& json :
       {std::string("{\"price_multiplier\": "), std::string("[1]"), std::string(), tooLarge}) {
    serve(json);
    EXPECT_EQ(priceAtStart(), 7);
    EXPECT_THAT(takeErrors(),
                ElementsAre("FirebaseRemoteConfig fetchComplete was unsuccessful\nLastFetchStatus: Failure"));
  }
}

TEST_F(RemoteValues, AFileOfAlmostAMegabyteIsServedInFull) {
  // The price follows the padding, so a file cut short would lose it.
  serve(R"({"padding": ")" + std::string(1'000'000, ' ') + R"(", "price_multiplier": 10})");
  EXPECT_EQ(priceAtStart(), 10);
  EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(RemoteValues, ANumberOutsideItsRangeIsRefusedAndTheDefaultStays) {
  // 1e38 still fits in a float, so the range check has to refuse it, not the conversion.
  for (const char* json : {R"({"price_multiplier": -1000})", R"({"price_multiplier": 0})",
                           R"({"price_multiplier": -1e-30})", R"({"price_multiplier": 1e38})"}) {
    serve(json);
    EXPECT_EQ(priceAtStart(), 7) << json;
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("which is not from 1 to 25500"))) << json;
  }
  serve(R"({"price_multiplier": 25500})");
  EXPECT_EQ(priceAtStart(), 25500);

  // A cell first used after the push reads the number at once, and refuses it as loudly.
  serve(R"({"price_multiplier": -1000})");
  startAgain();
  // Using another cell starts the fetch while `price` is still untouched.
  IAdsManager::adsEnabled.value();
  play(2);
  price.value();
  play(1);
  EXPECT_EQ(price.value(), 7);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("which is not from 1 to 25500")));
}

TEST_F(RemoteValues, APipeInPlaceOfTheFileIsLeftUnread) {
  // Opening a pipe for reading can block until a writer appears, which would hang the game.
  ASSERT_EQ(mkfifo(pathOf("remote-config.json").c_str(), 0600), 0);
  EXPECT_EQ(priceAtStart(), 255);
}

TEST_F(RemoteValuesThreads, UpdatesArriveAndBadOnesChangeNothing) {
  startAgain(ServiceMode::Threaded);
  const DisposableTracker tracker;
  std::vector<float> seen;
  price.subscribe(tracker, [&seen](float value) { seen.push_back(value); });
  play(1);
  for (const char* json : {R"({"price_multiplier": 10})", "{", R"({"price_multiplier": "dear"})",
                           R"({"price_multiplier": 1e300})", R"({"price_multiplier": 20})"}) {
    serve(json);
    play(1.5f);
  }
  tracker.dispose();
  // Subscribing reports the current 7 at once; only good values follow it.
  EXPECT_THAT(seen, ElementsAre(7, 255, 10, 20));
  EXPECT_THAT(takeErrors(), ElementsAre("Error occurred while listening: ConfigUpdateNotFetched",
                                        HasSubstr("Cannot use"), HasSubstr("Cannot use")));
  // The four files that parse are announced, including the two whose price is then refused.
  EXPECT_THAT(eventsWith("Updated keys: price_multiplier"), SizeIs(4));
}

}  // namespace
}  // namespace brisk
