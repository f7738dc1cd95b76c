/*
 * Checks which log messages are mirrored to the analytics sink and what happens when sending
 * fails. The fixture installs a sink that records each message and then runs _afterSend, which a
 * test can replace to log or throw in the middle of a send.
 */
#include "Code/Lib/Functional/Log.h"
#include "Engine/Core/Runtime.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LogFacade : public EngineTest {
 protected:
  // The sink captures this and is static, so the destructor has to clear it before the fixture's
  // members go.
  LogFacade() {
    Log::analyticsSink = [this](const std::string& event, const std::string& message) {
      _sent.push_back(event + ": " + message);
      _afterSend();
    };
  }

  ~LogFacade() override {
    Log::analyticsSink = {};
    Runtime::setPlaying(true);
  }

  std::vector<std::string> _sent;
  std::function<void()> _afterSend = [] {};
};

TEST_F(LogFacade, MirrorsBareMessagesWhilePlaying) {
  Log::info("ready");
  Log::exception(std::runtime_error("broken"));
  Runtime::setPlaying(false);
  Log::error("in a tool");
  EXPECT_THAT(_sent, ElementsAre("info: ready", "error: broken"));
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken"), "in a tool"));
}

TEST_F(LogFacade, AFailingSendIsLoggedButNotSentInTurn) {
  _afterSend = [] {
    // Mirroring this message would call the sink again from inside itself; it reaches the error
    // log only.
    Log::error("offline");
    throw std::runtime_error("gave up");
  };
  Log::info("first");
  Log::info("second");
  EXPECT_THAT(_sent, ElementsAre("info: first", "info: second"));
  EXPECT_THAT(takeErrors(), ElementsAre("offline", HasSubstr("gave up"), "offline", HasSubstr("gave up")));
}

TEST_F(LogFacade, ASendMadeLaterIsKeptFromAnalyticsToo) {
  // Both the message and the exception inside stay out of analytics, and mirroring resumes once
  // the call returns.
  Log::whileSending([] {
    Log::info("retrying");
    throw std::runtime_error("gave up");
  });
  Log::info("after");
  EXPECT_THAT(_sent, ElementsAre("info: after"));
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("gave up")));
}

}  // namespace
}  // namespace brisk
