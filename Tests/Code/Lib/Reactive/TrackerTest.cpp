/*
 * Checks how subscriptions end and how trackers end what they hold. Entries append a letter to a
 * shared string when they run, so its final content shows which ones ran, how often and in what
 * order. Problems during a disposal are reported through the log instead of being thrown, and the
 * tests read it with takeLog.
 */
#include <cstdlib>

#include "Tests/Code/Lib/Reactive/ReactiveTest.h"

namespace brisk {
namespace {

class Trackers : public ReactiveTest {
 protected:
  Subscription noting(char name) {
    return Subscription([this, name] { ended += name; });
  }

  std::string ended;
};

TEST_F(Trackers, ASubscriptionEndsOnceUnlessItsActionThrows) {
  ISubscription selfEnding;
  // The lambda captures the variable by reference, so it sees the subscription it belongs to. That
  // one already counts as ended while its action runs, so the inner call returns false.
  selfEnding = Subscription([&] { EXPECT_FALSE(selfEnding.unsubscribe()); });
  EXPECT_TRUE(selfEnding.unsubscribe());
  EXPECT_FALSE(selfEnding.unsubscribe());

  const Subscription failing(fail);
  // A throwing action reaches the caller and leaves the subscription active.
  EXPECT_THROW(failing.unsubscribe(), std::runtime_error);
  EXPECT_TRUE(failing.isSubscribed());
}

TEST_F(Trackers, CombinedSubscriptionsEndEveryPartInOrder) {
  const auto followed = Subscription::empty().andThen([&] { ended += 'x'; });
  const auto joined = noting('a').join(followed, noting('b'));
  EXPECT_TRUE(joined.isSubscribed());
  EXPECT_TRUE(joined.unsubscribe());
  EXPECT_FALSE(joined.isSubscribed() || joined.unsubscribe() || followed.unsubscribe());
  EXPECT_EQ(ended, "axb");
}

TEST_F(Trackers, DisposeInSlotOrderAndCanBeFilledAgain) {
  const ActionOnDispose repeatable([&] { ended += 'a'; });
  const auto leaving = noting('b');
  tracker.track(repeatable);
  tracker.track(leaving);
  tracker.track(noting('c'));
  // Tracking an entry twice takes no second slot. The untracked b frees its slot for d, so the
  // three slots run as a, d, c, and the refilled tracker adds the last a.
  tracker.track(repeatable);
  tracker.untrack(leaving);
  tracker.track(noting('d'));
  EXPECT_EQ(tracker.trackedDisposables().size(), 3U);
  tracker.dispose();
  tracker.track(repeatable);
  tracker.dispose();
  EXPECT_EQ(ended, "adca");
}

TEST_F(Trackers, SeveralMayHoldTheSameEntry) {
  const DisposableTracker other;
  const ActionOnDispose shared([&] { ended += 'a'; });
  tracker.track(shared);
  other.track(shared);
  tracker.dispose();
  // The entry has already run through the first tracker. Tracking it here again must leave a
  // single slot, which one untrack empties.
  other.track(shared);
  EXPECT_EQ(other.count(), 1);
  other.untrack(shared);
  other.dispose();
  EXPECT_EQ(ended, "a");
}

TEST_F(Trackers, ADisposalGoesOnWhateverItsEntriesDo) {
  const auto last = noting('z');
  tracker.track(fail);
  // An entry added during a disposal is ended at once, so n comes before z.
  tracker.track([&] { tracker.track(noting('n')); });
  tracker.track([&] { tracker.dispose(); });
  // Untracking an entry that the running disposal has not reached yet does not spare it.
  tracker.track([&] { tracker.untrack(last); });
  tracker.track(last);
  tracker.dispose();
  EXPECT_EQ(ended, "nz");
  EXPECT_EQ(tracker.count(), 0);
  EXPECT_THAT(
      takeLog(),
      ElementsAre(
          "Disposing of Code.Reactive.TrackedDisposable in tracker, failed with an exception! std::runtime_error: boom",
          "Tried to track Code.Reactive.TrackedDisposable while disposing, auto-disposing the disposable!",
          HasSubstr("Dispose() invoked while inside of Dispose(), for Code.Reactive.DisposableTracker")));
}

TEST_F(Trackers, OneThatDiesWithEntriesLogsAndEndsNothing) {
  const Subject<int> subject;
  const auto survivor = [&] {
    // The tracker dies at the end of this lambda without a disposal: it logs, a does not run, and
    // the subject's subscription stays active.
    const DisposableTracker dying;
    dying.track(noting('a'));
    return subject.subscribe(dying, [] {});
  }();
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("DisposableTracker had not disposed things upon finalization")));
  EXPECT_EQ(ended, "");
  EXPECT_TRUE(survivor.unsubscribe());
}

TEST(TrackersDeathTest, AreSilentAtProcessExit) {
  const auto exitWithEntries = [] {
    // It is static because std::exit destroys static objects but not local ones. Should its
    // destructor log anything, the sink ends the process with code 1 instead of 0.
    static const DisposableTracker forever;
    forever.track([] {});
    EngineLog::setSink([](const LogMessage&) { std::_Exit(1); });
    std::exit(0);
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(exitWithEntries(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace brisk
