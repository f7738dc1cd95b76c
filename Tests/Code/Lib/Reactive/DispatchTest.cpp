/*
 * Fixes how a subject behaves when handlers interfere with it by pushing, subscribing,
 * unsubscribing, throwing or destroying the stream in the middle of a call. An event pushed from a
 * handler is queued behind those already waiting, and a subscriber added by a handler starts with
 * the next event. A handler that throws is logged and dropped while the others go on. Tests that
 * cause log lines must fetch them with `takeLog`, because the base fixture fails on leftovers.
 */
#include <functional>

#include "Tests/Code/Lib/Reactive/AllocationCounter.h"
#include "Tests/Code/Lib/Reactive/ReactiveTest.h"

namespace brisk {
namespace {

class Dispatch : public ReactiveTest {
 protected:
  // The hooks are static and may refer to a test's locals, so they must not outlast it.
  ~Dispatch() override {
    Observable::onException = {};
    Observable::onError = {};
  }

  Subject<int> subject;
};

TEST_F(Dispatch, PushesFromHandlersWaitAndNewSubscribersJoinAtTheNextEvent) {
  const std::vector<int>* late = nullptr;
  subject.subscribe(tracker, [&](int event) {
    // By now 3 is already waiting, so the 4 pushed here comes after it.
    if (event == 2) subject.push(4);
    if (event != 1) return;
    late = &record(subject);
    // The subscriber just recorded is not counted yet: the two are this handler and the one behind
    // `events`.
    EXPECT_EQ(subject.toString(), "Subject(2 subs)");
    pushAll(subject, {2, 3});
  });
  const auto& events = record(subject);
  subject.push(1);
  EXPECT_THAT(events, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(*late, ElementsAre(2, 3, 4));
}

TEST_F(Dispatch, ALongQueueDoesNotDeepenTheStack) {
  constexpr int last = 200'000;
  int latest = 0;
  subject.subscribe(tracker, [&](int event) {
    latest = event;
    // If each push ran its handlers at once, this would nest 200,000 calls deep.
    if (event < last) subject.push(event + 1);
  });
  subject.push(0);
  EXPECT_EQ(latest, last);
}

TEST_F(Dispatch, AHandlerMayUnsubscribeItselfAndLaterOnes) {
  ISubscription later;
  const std::string captured(100, 'x');
  // `captured` is a copy inside the handler. Reading it after unsubscribing checks that the
  // handler is not freed while it still runs.
  subject.subscribe(tracker, [&, captured](int, const ISubscription& own) {
    own.unsubscribe();
    // Assigned only after this handler is subscribed, hence the capture by reference. It is
    // cancelled before its turn, so `fail` never runs.
    later.unsubscribe();
    subject.subscribe(tracker, fail).unsubscribe();
    EXPECT_EQ(subject.subscriberCount(), 0);
    EXPECT_EQ(captured.back(), 'x');
  });
  later = subject.subscribe(tracker, fail);
  pushAll(subject, {1, 2});
  EXPECT_EQ(tracker.count(), 0);
}

TEST_F(Dispatch, AHandlerMayDestroyItsTrackerAndItsStream) {
  struct Owner {
    DisposableTracker tracker;
    RxRef<std::string> cell;
  };
  auto owner = std::make_unique<Owner>();
  const std::string text(100, 'x');
  owner->cell.map([](const std::string& s) { return s + s; })
      .subscribeWithoutEmit(owner->tracker, [&, text](const std::string& event) {
        // Queued during the dispatch and never delivered, because the tracker is disposed before
        // its turn comes.
        owner->cell.set("queued");
        owner->tracker.dispose();
        owner.reset();
        // The event and the handler's copy of `text` must outlive the stream that was just
        // destroyed. The expected value is the mapped one, twice the text.
        EXPECT_EQ(event, text + text);
      });
  owner->cell.subscribeWithoutEmit(owner->tracker, fail);
  owner->cell.set(text);
  EXPECT_FALSE(owner);
}

TEST_F(Dispatch, AFailingHandlerIsDroppedAndTheOthersGoOn) {
  const auto failing = subject.subscribe(tracker, fail);
  const auto& events = record(subject);
  pushAll(subject, {1, 2});
  EXPECT_THAT(events, ElementsAre(1, 2));
  // Two events but one report, because the handler is dropped after its first failure.
  EXPECT_THAT(takeLog(),
              ElementsAre("Exception on event, unsubscribing! std::runtime_error: boom\n\n\nstd::runtime_error: boom"));
  EXPECT_TRUE(failing.unsubscribe());
  EXPECT_EQ(subject.subscriberCount(), 1);
}

TEST_F(Dispatch, EveryOtherSubscriberGetsEachEventAroundFailuresAndDroppedHandles) {
  const auto& first = record(subject);
  // Throws something that is not a `std::exception`, which is reported as an unknown exception.
  subject.subscribe(tracker, [] { throw 7; });
  // Nothing keeps the handle of this subscription, so each of the two events reports it as dropped
  // and `fail` is not called for it.
  subject.subscribe(NoOpDisposableTracker::instance(), fail);
  subject.subscribe(tracker, fail);
  const auto& last = record(subject);
  pushAll(subject, {1, 2});
  EXPECT_THAT(first, ElementsAre(1, 2));
  EXPECT_THAT(last, ElementsAre(1, 2));
  const auto dropped = HasSubstr("Active subscription was garbage collected!");
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("unsubscribing! std::runtime_error: unknown exception"), dropped,
                                     HasSubstr("unsubscribing! std::runtime_error: boom"), dropped));
  EXPECT_EQ(subject.subscriberCount(), 2);
}

TEST_F(Dispatch, AFailureOfTheDispatchItselfReachesThePusherAfterTheQueuedEvents) {
  // Throwing from the hook makes the dispatch itself fail, not just a handler.
  Observable::onException = [](const std::string&, const std::exception&) { throw std::logic_error("hook"); };
  subject.subscribe(tracker, [&](int event) {
    if (event != 1) return;
    subject.push(2);
    fail();
  });
  const auto& events = record(subject);
  // The failure cuts event 1 short before `events` hears it. The queued 2 is still delivered, and
  // only then does the error reach this caller. The subject goes on working, as the 3 shows.
  EXPECT_THROW(subject.push(1), std::logic_error);
  subject.push(3);
  EXPECT_THAT(events, ElementsAre(2, 3));
  takeLog();
}

TEST_F(Dispatch, ADroppedHandleIsReportedTwiceAndDisconnectsItsStream) {
  std::vector<std::string> hooked;
  Observable::onError = [&](const std::string& message) { hooked.push_back(message); };
  // Skipping none passes everything on, so this is simply a derived stream, whose link to the
  // subject must go once its only subscriber is dropped.
  const auto derived = subject.skip(0);
  derived.subscribe(NoOpDisposableTracker::instance(), fail);
  pushAll(subject, {1, 2});
  const auto report = HasSubstr("Active subscription was garbage collected!");
  EXPECT_THAT(takeLog(), ElementsAre(report, report));
  EXPECT_THAT(hooked, ElementsAre(report, report));
  EXPECT_EQ(subject.subscriberCount(), 0);
}

TEST_F(Dispatch, WhatHappensWhileConnectingNeitherConnectsTwiceNorLeavesAConnection) {
  const RxRef<int> cell(1);
  const auto stream = cell.toEventSource();
  // The cell's current value arrives while the stream is still connecting, so this subscription is
  // over before the connection exists. It must not be left behind.
  stream.subscribeForOneEvent(tracker, [] {});
  EXPECT_EQ(cell.subscriberCount(), 0);
  // Here the callback subscribes again during the connecting, and the two must share one
  // connection.
  stream.subscribeForOneEvent(tracker, [&] { record(stream); });
  EXPECT_EQ(cell.subscriberCount(), 1);
}

TEST_F(Dispatch, AFailedConnectionIsTriedAgainByTheNextSubscriber) {
  int attempts = 0;
  const auto stream = Observable::a<int>([&](const IObserver<int>& push) {
    if (++attempts == 1) fail();
    // Pushed while connecting, and the subscriber that caused the connection still receives it.
    push(7);
    return Subscription::empty();
  });
  EXPECT_THROW(record(stream), std::runtime_error);
  EXPECT_THAT(record(stream), ElementsAre(7));
}

TEST_F(Dispatch, AnObserverFeedsItsSubjectAndMayOutliveIt) {
  const IObserver<int> observer = subject;
  const auto& events = record(subject);
  observer(1);
  tracker.dispose();
  // The observer now has no subject to feed, so the 2 goes nowhere.
  subject = {};
  observer(2);
  EXPECT_THAT(events, ElementsAre(1));
}

TEST_F(Dispatch, OneEventAndLastOnlySubscriptions) {
  std::string heard;
  subject.subscribeForOneEvent(tracker, [&] {
    heard += "once ";
    subject.push(2);
  });
  ISubscription slot;
  // The slot holds one subscription: the next `subscribeLast` replaces this one before any event,
  // so `fail` never runs.
  subject.subscribeLast(slot, fail);
  subject.subscribeLast(slot, [&](int event) { heard += std::to_string(event); });
  subject.push(1);
  slot.unsubscribe();
  EXPECT_EQ(heard, "once 12");
}

TEST_F(Dispatch, AllocatesNothing) {
  const RxRef<int> cell(0);
  const auto doubled = cell.map([](int x) { return x * 2; });
  zip(cell, doubled, std::plus()).changes().subscribe(tracker, [] {});
  zipSubscribe(subject, doubled, tracker, [] {});
  subject.subscribe(tracker, [&](int event) {
    cell.set(event);
    if (event > 0) subject.push(-event);
  });
  subject.push(1);  // The queue finds its size.

  const AllocationCounter allocations;
  // Covers a nested push as well: the cell goes to 2 and then to -2, which leaves `doubled` at -4.
  subject.push(2);
  EXPECT_EQ(allocations.count(), 0);
  EXPECT_EQ(doubled.value(), -4);
}

}  // namespace
}  // namespace brisk
