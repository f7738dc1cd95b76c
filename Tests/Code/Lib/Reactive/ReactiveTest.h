#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Code/Lib/Reactive/Reactive.h"
#include "Engine/Core/EngineLog.h"

namespace brisk {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// A tracker that is disposed after each test, and a log in which every line must have been expected.
class ReactiveTest : public testing::Test {
 protected:
  ReactiveTest()
      : _previousSink(EngineLog::setSink([this](const LogMessage& message) { _logged.push_back(message.text); })) {}

  ~ReactiveTest() override {
    tracker.dispose();
    EXPECT_THAT(_logged, IsEmpty());
    EngineLog::setSink(_previousSink);
  }

  /// The lines logged since the last call.
  std::vector<std::string> takeLog() { return std::exchange(_logged, {}); }

  /// Everything that `stream` emits until the tracker is disposed. The list lives as long as the test.
  template <class T>
  const std::vector<T>& record(const IRxObservable<T>& stream) {
    const auto events = std::make_shared<std::vector<T>>();
    _recordings.push_back(events);
    stream.subscribe(tracker, [events](const T& event) { events->push_back(event); });
    return *events;
  }

  DisposableTracker tracker;

 private:
  std::vector<std::string> _logged;
  std::vector<std::shared_ptr<void>> _recordings;
  EngineLog::Listener _previousSink;
};

template <class T>
void pushAll(const Subject<T>& subject, std::initializer_list<T> events) {
  for (const T& event : events) subject.push(event);
}

[[noreturn]] inline void fail() { throw std::runtime_error("boom"); }

}  // namespace brisk
