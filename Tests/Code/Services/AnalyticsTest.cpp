/*
 * Checks that analytics events are held until the service is ready, then written in order to a
 * file of bounded size. Events may come from direct calls, from the log or from another thread.
 * Tests call `startAgain` to begin with fresh services in another mode, and play time to let the
 * start finish.
 */
#include <filesystem>
#include <thread>

#include "Code/Lib/Functional/Log.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/InitializeEngineServices.h"
#include "Tests/Code/Services/ServicesFixture.h"

namespace brisk {
namespace {

using namespace testing;
using Analytics = ServicesFixture;
using AnalyticsThreads = ServicesFixture;

TEST_F(Analytics, EventsWaitForReadinessAndKeepTheirOrderAndKinds) {
  FirebaseInit::logAnalytics("first");
  FirebaseInit::logAnalytics("second", {{"text", "a\n\"b"}, {"whole", 3}, {"part", 2.0f}});
  Log::info("third");
  // Nothing may be written before readiness; the three events are held until the frames below.
  EXPECT_THAT(eventsWith(""), IsEmpty());
  EXPECT_EQ(FirebaseInit::instance(), FirebaseInit::instance());

  play(0.5f);
  FirebaseInit::logAnalytics("atOnce");
  const auto events = eventsWith("");
  // Only the last four events are compared, so others sent during the start do not matter.
  EXPECT_THAT(std::vector(events.end() - 4, events.end()),
              ElementsAre(R"({"name":"first","params":{}})",
                          R"({"name":"second","params":{"text":"a\n\"b","whole":3,"part":2.0}})",
                          R"({"name":"info","params":{"msg":"third"}})", R"({"name":"atOnce","params":{}})"));
  EXPECT_TRUE(services->analytics().crashReporting().collectionEnabled);
}

TEST_F(Analytics, AParameterOfNoKindLosesOnlyItsEvent) {
  FirebaseInit::Parameter broken("level", 3);
  EXPECT_EQ(broken.toString(), "level = 3");
  // Clears the kind after a valid construction, which leaves a parameter that cannot be sent.
  broken.type = {};
  FirebaseInit::logAnalytics("lost", {broken});
  FirebaseInit::logAnalytics("kept");
  play(0.5f);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Unknown type")));
  EXPECT_THAT(eventsWith("lost"), IsEmpty());
  // The report of the bad parameter must not become an event itself.
  EXPECT_THAT(eventsWith("Unknown type"), IsEmpty());
  EXPECT_THAT(eventsWith("kept"), SizeIs(1));
}

TEST_F(Analytics, AFailedCheckSendsNothingButTheServiceLayerStillEnds) {
  startAgain(ServiceMode::Fail);
  FirebaseInit::logAnalytics("never");
  const auto layer = InitializeEngineServices::instance();
  EXPECT_EQ(layer, InitializeEngineServices::instance());
  play(1);
  EXPECT_THAT(takeErrors(), ElementsAre("Could not resolve all Firebase dependencies: UnavailableOther"));
  EXPECT_THAT(eventsWith(""), IsEmpty());
  // The layer completes although the dependency check failed, so a game waiting for it is not
  // stuck.
  EXPECT_TRUE(layer.isCompleted());

  startAgain();
  EXPECT_FALSE(InitializeEngineServices::instance().isCompleted());
}

TEST_F(Analytics, TheFileIsBounded) {
  FirebaseInit::instance();
  play(0.5f);
  // About 5 million characters are sent against a bound of 1,048,576 bytes.
  for (int i = 0; i < 1000; ++i) FirebaseInit::logAnalytics("long", {{"text", std::string(5000, 'x')}});
  EXPECT_LE(std::filesystem::file_size(pathOf("analytics.jsonl")), 1U << 20U);
}

TEST_F(AnalyticsThreads, AnotherThreadMaySendTheVeryFirstEvent) {
  startAgain(ServiceMode::Threaded);
  std::jthread sender([] {
    for (int i = 0; i < 50; ++i) FirebaseInit::logAnalytics("far", {{"number", i}});
  });
  play(0.5f);
  // Joining before the second wait gives events sent late the frames they need to be written.
  sender.join();
  play(0.5f);
  EXPECT_THAT(eventsWith("far"), SizeIs(50));
}

}  // namespace
}  // namespace brisk
