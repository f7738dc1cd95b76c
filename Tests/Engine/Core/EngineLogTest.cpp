/*
 * Checks how log messages travel to the sink and to listeners, including failures inside listeners
 * and messages from other threads. The fixture installs one of each and records what they receive,
 * so a test can compare the two lists.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/LoadTimeReset.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EngineLogTest : public testing::Test {
 protected:
  // Both callbacks capture this, so they are detached before the recorded lists are destroyed.
  ~EngineLogTest() override {
    EngineLog::removeListener(_token);
    EngineLog::setSink(_previousSink);
  }

  std::vector<std::string> sunk;
  std::vector<LogMessage> heard;

 private:
  EngineLog::Listener _previousSink =
      EngineLog::setSink([this](const LogMessage& message) { sunk.push_back(message.text); });
  EngineLog::ListenerToken _token =
      EngineLog::addListener([this](const LogMessage& message) { heard.push_back(message); });
};

// Kept out of line so that it has a stack frame of its own for the trace to name.
[[gnu::noinline]] void failDeepDown() { throw std::runtime_error("broken"); }

TEST_F(EngineLogTest, FailuresSayWhereTheyHappened) {
  EngineLog::warning("odd");
  EngineLog::error("wrong", {3, 1});
  try {
    failDeepDown();
  } catch (const std::exception& exception) {
    EngineLog::exception(exception);
  }
  ASSERT_EQ(heard.size(), 3);
  EXPECT_EQ(heard[0].toString(), "[Warning] odd\n");
  EXPECT_EQ(heard[1].context.index, 3);
  EXPECT_THAT(heard[1].stackTrace.toString(), HasSubstr("TestBody (EngineLogTest.cpp:"));
  EXPECT_THAT(heard[2].toString(), testing::StartsWith("[Exception] broken\nfailDeepDown (EngineLogTest.cpp:"));
}

TEST_F(EngineLogTest, AListenerMayLogThrowAndRemoveItself) {
  EngineLog::ListenerToken token{};
  // Captured by reference because the token is known only once addListener has returned.
  token = EngineLog::addListener([&token](const LogMessage&) {
    EngineLog::info("echo");
    EngineLog::removeListener(token);
    failDeepDown();
  });
  EngineLog::info("first");
  EngineLog::info("second");
  // The listener's own "echo" and its failure reach the sink but no listener, so heard holds just
  // "first" and "second".
  EXPECT_THAT(sunk, ElementsAre("first", "echo", "broken", "second"));
  EXPECT_EQ(heard.size(), 2);
}

TEST_F(EngineLogTest, ResetsRunByOrderThenNameAndPastAFailure) {
  const LoadTimeReset game{"A", [] { EngineLog::info("game"); }, ResetOrder::Game};
  // Throws in the middle of the run; the failure is logged as "broken" and the later reset still
  // happens.
  const LoadTimeReset second{"C", failDeepDown};
  const LoadTimeReset first{"B", [] { EngineLog::info("library"); }};
  LoadTimeReset::runAll();
  EXPECT_THAT(sunk, ElementsAre("library", "broken", "game"));
}

using EngineLogThreads = EngineLogTest;

TEST_F(EngineLogThreads, OtherThreadsAreHeardOnTheMainThread) {
  {
    std::vector<std::jthread> writers(4);
    for (std::jthread& writer : writers) {
      writer = std::jthread([] {
        for (int i = 0; i < 100; ++i) EngineLog::error("from afar");
      });
    }
    EngineLog::info("at home");
  }
  // The threads have joined at the end of the scope, so all 4 * 100 + 1 messages are in the sink,
  // while listeners wait for deliverPending to hear the 400 from other threads.
  EXPECT_EQ(sunk.size(), 401);
  EXPECT_EQ(heard.size(), 1);
  EngineLog::deliverPending();
  EXPECT_EQ(heard.size(), 401);
}

}  // namespace
}  // namespace brisk
