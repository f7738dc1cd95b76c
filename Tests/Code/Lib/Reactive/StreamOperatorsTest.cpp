/*
 * Pushes events through the stream operators and compares what subscribers receive with exact
 * lists. Most tests build a stream, subscribe to it through record or the inherited tracker, push
 * into the shared source and then read the recorded lists, which are held by reference and fill up
 * as events arrive. Subscribing has to come before pushing, because a plain Subject does not
 * repeat the past. Disposing of the tracker ends the recorded subscriptions, so subscriber counts
 * afterwards show whether an operator let go of its inputs.
 */
#include <functional>

#include "Tests/Code/Lib/Reactive/ReactiveTest.h"

namespace brisk {
namespace {

class StreamOperators : public ReactiveTest {
 protected:
  Subject<int> source;
};

TEST_F(StreamOperators, TransformEachEvent) {
  const auto isEven = [](int x) { return x % 2 == 0; };
  const auto& texts = record(source.map([](int x) { return std::to_string(x); }));
  const auto& evens = record(source.filter(isEven));
  const auto& halves = record(source.collect([&](int x) { return Some::opt(isEven(x), x / 2); }));
  // The vector holds x % 3 copies of x: one for 1, two for 2 and none for 3, which covers the
  // empty result too.
  const auto& repeats = record(source.flatMap([](int x) { return std::vector<int>(x % 3, x); }));
  const auto& evenTicks = record(source.map(isEven).filterTrue());
  const auto& oddTicks = record(source.map(isEven).filterFalse());
  const auto& indexed = record(source.zipWithIndex());
  const auto& late = record(source.skip(2));

  pushAll(source, {1, 2, 3});

  EXPECT_THAT(texts, ElementsAre("1", "2", "3"));
  EXPECT_THAT(evens, ElementsAre(2));
  EXPECT_THAT(halves, ElementsAre(1));
  EXPECT_THAT(repeats, ElementsAre(1, 2, 2));
  // Just the event 2 maps to true, so the true side ticks once and the false side twice, for 1 and
  // 3.
  EXPECT_EQ(evenTicks.size(), 1U);
  EXPECT_EQ(oddTicks.size(), 2U);
  EXPECT_THAT(indexed, ElementsAre(Pair(1, 0), Pair(2, 1), Pair(3, 2)));
  EXPECT_THAT(late, ElementsAre(3));
}

TEST_F(StreamOperators, ChangesCompareWithThePreviousEventEvenIfItWasNotEmitted) {
  // The first event has no predecessor and yields no pair, while changesOpt below reports it with
  // an empty previous value.
  const auto& changes = record(source.changes());
  const auto& withFirst = record(source.changesOpt());
  const auto& steps = record(source.changesOpt([](Option<int> last, int now) { return now - last.getOrElse(0); }));
  const auto& distinct = record(source.changedValues());
  // The function answers whether two events count as the same. Each step here is at most 1, so the
  // first event alone passes. Comparing 3 with the last emitted event, 1, instead of with 2 would
  // give a difference of 2 and let it through.
  const auto& jumps = record(source.changedValues([](int last, int now) { return now - last <= 1; }));
  const auto& sums = record(source.changes().map([](int last, int now) { return last + now; }));

  pushAll(source, {1, 1, 2, 3});

  EXPECT_THAT(changes, ElementsAre(Pair(1, 2), Pair(2, 3)));
  EXPECT_THAT(withFirst, ElementsAre(Pair(Option<int>(), 1), Pair(Some::a(1), 2), Pair(Some::a(2), 3)));
  EXPECT_THAT(steps, ElementsAre(1, 1, 1));
  EXPECT_THAT(distinct, ElementsAre(1, 2, 3));
  EXPECT_THAT(jumps, ElementsAre(1));
  EXPECT_THAT(sums, ElementsAre(3, 5));
}

TEST_F(StreamOperators, ShareOneConnectionAndStartAfreshAfterTheLastSubscriber) {
  // Building the chain must not subscribe to the source; the connection is made by the first
  // subscriber.
  const auto stream = source.skip(1).zipWithIndex();
  EXPECT_EQ(source.subscriberCount(), 0);
  for (int round = 0; round < 2; ++round) {
    record(stream);
    const auto& events = record(stream);
    EXPECT_EQ(source.subscriberCount(), 1);
    pushAll(source, {5, 6});
    // 5 is skipped and 6 gets index 0 in both rounds, which holds only if the skip count and the
    // index both start over on reconnection.
    EXPECT_THAT(events, ElementsAre(Pair(6, 0)));
    tracker.dispose();
    EXPECT_EQ(source.subscriberCount(), 0);
  }
}

TEST_F(StreamOperators, JoinsSubscribeInOrder) {
  const RxRef<int> first(1);
  const RxRef<short> second(2);
  // Each cell emits its current value when subscribed to, so 1 and 2 arrive in join order before
  // the pushed 3.
  const auto& joined = record(first.join(second).joinAll({source}));
  const auto& ticks = record(source.joinDiscard(second));
  // The source comes first in the list but is silent until the push, so the value of the cell
  // precedes it.
  const auto& listed = record(Observable::joinAll(std::vector<IRxObservable<int>>{source, first}));
  source.push(3);
  EXPECT_THAT(joined, ElementsAre(1, 2, 3));
  EXPECT_EQ(ticks.size(), 2U);
  EXPECT_THAT(listed, ElementsAre(1, 3));
}

TEST_F(StreamOperators, FlatMapFollowsOnlyTheLatestInnerStream) {
  const std::vector<RxRef<int>> inner{RxRef(10), RxRef(20)};
  const auto& events = record(source.flatMap([&](int index) { return inner[index]; }));
  pushAll(source, {0, 1});
  // The stream has switched to the second cell by now, so 11 must not show up in the events.
  inner[0].set(11);
  inner[1].set(21);
  EXPECT_THAT(events, ElementsAre(10, 20, 21));
  tracker.dispose();
  EXPECT_EQ(source.subscriberCount() + inner[0].subscriberCount() + inner[1].subscriberCount(), 0);
}

TEST_F(StreamOperators, FlatMapLeftDuringASwitchKeepsNoInnerSubscription) {
  const RxRef<int> inner(1);
  // The inner cell emits as soon as it is subscribed to, which ends the one-event subscription
  // while the switch is still under way. The inner subscription must then be given up as well.
  source.flatMap([&] { return inner; }).subscribeForOneEvent(tracker, [] {});
  source.push(0);
  EXPECT_EQ(inner.subscriberCount(), 0);

  // Here the subscriber leaves even earlier, inside the mapper, before the inner stream has been
  // returned.
  const auto leavingMapper = [&] {
    tracker.dispose();
    return inner;
  };
  record(source.flatMap(leavingMapper));
  source.push(0);
  EXPECT_EQ(inner.subscriberCount(), 0);
}

TEST_F(StreamOperators, OncePerTickPassesTheLatestEvent) {
  const Subject<Nothing> tick;
  const auto& events = record(source.oncePerTick(tick));
  // A tick with no event before it passes nothing, and neither does the third tick, since 2 was
  // already handed on by the second.
  tick.push();
  pushAll(source, {1, 2});
  tick.push();
  tick.push();
  EXPECT_THAT(events, ElementsAre(2));
}

TEST_F(StreamOperators, AThrowingMapperLosesItsSourceUntilReconnected) {
  // The exception at 2 ends the subscription to the source, so 3 is lost too. Dropping the
  // subscriber and recording again reconnects, which is why 4 arrives.
  const auto stream = source.map([](int x) { return x == 2 ? (fail(), 0) : x; });
  const auto& before = record(stream);
  pushAll(source, {1, 2, 3});
  EXPECT_THAT(before, ElementsAre(1));
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Exception on event, unsubscribing! std::runtime_error: boom")));
  tracker.dispose();
  const auto& after = record(stream);
  source.push(4);
  EXPECT_THAT(after, ElementsAre(4));
}

TEST_F(StreamOperators, ZipsWaitForEveryInputAndThenPassTheLatest) {
  const Subject<std::string> names;
  const auto label = [](int n, const std::string& name) { return name + std::to_string(n); };
  const auto& zipped = record(zipObservable(source, names, label));
  std::vector<std::string> calls;
  const auto subscription =
      zipSubscribe(source, names, tracker, [&](int n, const std::string& name) { calls.push_back(label(n, name)); });

  // Without a name nothing is emitted, but 2 is remembered and shows up as a2 once the name
  // arrives.
  pushAll(source, {1, 2});
  names.push("a");
  source.push(3);
  // Pushing an equal name still emits, so a3 appears twice: streams do not suppress repeats by
  // themselves.
  names.push("a");
  EXPECT_TRUE(subscription.unsubscribe());
  source.push(4);

  EXPECT_THAT(calls, ElementsAre("a2", "a3", "a3"));
  EXPECT_THAT(zipped, ElementsAre("a2", "a3", "a3", "a4"));
  // The ended subscription has left the tracker, which now holds just the recorded one.
  EXPECT_EQ(tracker.count(), 1);
}

TEST_F(StreamOperators, SubTrackersEndWhatTheLastCallBuilt) {
  const RxRef<int> count(1);
  const RxRef<bool> shown(true);
  std::vector<std::string> steps;
  const auto build = [&](const std::string& name, const ITracker& subTracker) {
    steps.push_back("+" + name);
    // The name is captured by value because this action runs after build has returned; steps
    // outlives the tracker's disposal.
    subTracker.track([&steps, name] { steps.push_back("-" + name); });
  };
  const auto single = count.subscribeWithSubTracker(tracker, [&](int, const ITracker& sub) { build("one", sub); });
  zipSubscribeWithSubTracker(count, shown, tracker,
                             [&](int n, bool, const ITracker& sub) { build(std::to_string(n), sub); });
  count.set(2);
  // Unsubscribing stops further calls but does not end what the last call built: its -one appears
  // only when the outer tracker is disposed of.
  single.unsubscribe();
  EXPECT_THAT(steps, ElementsAre("+one", "+1", "-one", "+one", "-1", "+2"));
  steps.clear();
  tracker.dispose();
  EXPECT_THAT(steps, ElementsAre("-one", "-2"));
}

TEST_F(StreamOperators, BridgesAreRegisteredExactlyWhileSubscribed) {
  std::vector<IObserver<Nothing>> registry;
  // Removal relies on equality, so the action handed to the second function must equal the one
  // that was registered.
  const auto clicks = Observable::fromEventUnit([&](const auto& action) { registry.push_back(action); },
                                                [&](const auto& action) { std::erase(registry, action); });
  std::vector<int> returnedTokens;
  // Whatever the registering function returns, here 7, is passed back to the deregistering one.
  const auto tokens =
      Observable::fromEvent2<int>([](const auto&) { return 7; }, [&](int token) { returnedTokens.push_back(token); });
  record(tokens);
  record(clicks);
  const auto& events = record(clicks);
  ASSERT_EQ(registry.size(), 1U);
  registry.front()();
  EXPECT_EQ(events.size(), 1U);
  tracker.dispose();
  EXPECT_THAT(registry, IsEmpty());
  EXPECT_THAT(returnedTokens, ElementsAre(7));
}

TEST_F(StreamOperators, ReplayShowsEverySubscriberThePastAndTheCacheOnlyTheFirst) {
  const ReplaySubject<int> replay;
  pushAll<int>(replay, {1, 2});
  EXPECT_THAT(record(replay), ElementsAre(1, 2));
  EXPECT_THAT(record(replay), ElementsAre(1, 2));
  // Clearing drops the past but keeps the subscribers, hence the 3 in the text below.
  replay.clear();
  EXPECT_THAT(record(replay), IsEmpty());
  EXPECT_EQ(replay.toString(), "ReplaySubject(3 subs)");

  const auto cached = source.toCachedObservable(tracker);
  pushAll(source, {1, 2});
  // The first subscriber drains the backlog of 1 and 2, so the second sees nothing older than 3.
  const auto& first = record(cached);
  const auto& second = record(cached);
  source.push(3);
  EXPECT_THAT(first, ElementsAre(1, 2, 3));
  EXPECT_THAT(second, ElementsAre(3));
}

TEST_F(StreamOperators, TheCacheKeepsItsBacklogWhenTheHandlerThrows) {
  const CacheSubject<int> cache;
  cache.push(1);
  // The handler fails on the cached event, which must stay in the cache instead of being lost.
  EXPECT_THROW(cache.subscribe(tracker, fail), std::runtime_error);
  EXPECT_EQ(cache.cacheCount(), 1U);
}

}  // namespace
}  // namespace brisk
