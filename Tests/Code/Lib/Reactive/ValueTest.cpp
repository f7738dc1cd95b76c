/*
 * Exercises values that can be read at once and also watched: cells, mapped, zipped and
 * flat-mapped values, constants, and streams turned into values. Many tests look at the same value
 * in two states. While unwatched, a derived value pulls from its sources on a read; while watched,
 * it is kept current by pushes and reads cost no computation. Versions count real changes, and
 * call counters reveal when a function ran. Recording a value delivers its current content first,
 * so expected lists start with that.
 */
#include <cmath>

#include "Code/Lib/Functional/Text.h"
#include "Tests/Code/Lib/Reactive/ReactiveTest.h"

namespace brisk {
namespace {

using Mode = IRxObservableToIRxValMode;

class Values : public ReactiveTest {
 protected:
  RxRef<int> cell{1};
};

int timesTen(int x) { return x * 10; }

TEST_F(Values, ACellEmitsOnlyRealChanges) {
  const auto& events = record(cell);
  // The cell starts at 1, so the first 1 and the second 2 change nothing, and two real changes
  // leave it at version 2.
  for (const int value : {1, 2, 2, 1}) cell.set(value);
  EXPECT_THAT(events, ElementsAre(1, 2, 1));
  EXPECT_EQ(cell.toString(), "RxRef(1 subs, version=RxVersion(2), value=1)");

  // NaN is unequal to itself under ==, yet storing it over itself must not count as a change.
  const RxRef<float> notANumber(NAN);
  notANumber.set(NAN);
  EXPECT_EQ(notANumber.version(), RxVersion());

  // The function decides which values count as the same. 15 / 10 equals 10 / 10, so 10 stays
  // stored, while 25 / 10 is 2 and replaces it.
  const auto coarse = RxRef<int>::a(10, [](int stored, int candidate) { return stored / 10 == candidate / 10; });
  coarse.set(15);
  EXPECT_EQ(coarse.value(), 10);
  coarse.set(25);
  EXPECT_EQ(coarse.value(), 25);
}

/// Sets `same`, which must change nothing, then `other`, which must be stored and counted once.
template <class T>
void expectOneChange(const char* kind, T initial, T same, T other) {
  const RxRef<T> cell(initial);
  cell.set(same);
  EXPECT_EQ(cell.version(), RxVersion()) << kind;
  cell.set(other);
  // Repeating the set must not raise the version a second time.
  cell.set(other);
  EXPECT_EQ(cell.version().version, 1U) << kind;
  EXPECT_TRUE(sameValue(cell.value(), other)) << kind;
}

TEST_F(Values, EveryKindOfPlainValueChangesByItsEquality) {
  enum class Side : std::uint8_t { left, right };
  int a = 0;
  int b = 0;
  expectOneChange("bool", true, true, false);
  expectOneChange("enum", Side::left, Side::left, Side::right);
  expectOneChange<std::int16_t>("short", -2, -2, 2);
  // Both numbers exceed 32 bits and differ by one, a difference that float arithmetic would lose.
  expectOneChange<std::int64_t>("long", 1LL << 40, 1LL << 40, (1LL << 40) + 1);
  // Both variables hold 0, so a change is seen only if the addresses are compared and not what
  // they point to.
  expectOneChange<const int*>("pointer", &a, &a, &b);
  // Zero and minus zero differ in their bits but compare equal, so this is no change.
  expectOneChange("float", 0.f, -0.f, 1.f);
  expectOneChange<double>("double", NAN, NAN, 0);
  expectOneChange<std::string>("text", "a", "a", "b");
}

TEST_F(Values, SetsFromAHandlerTakeEffectAtOnceAndAreDeliveredInOrder) {
  const RxRef<std::string> text("start");
  const std::string longText(100, 'x');
  text.subscribe(tracker, [&](const std::string& value) {
    // Without this guard the nested sets would call the handler again for their own values and
    // recurse.
    if (value != longText) return;
    text.set("second");
    text.set("third");
    // The argument must keep its content during the call although the cell already stores third.
    EXPECT_EQ(value, longText);
    EXPECT_EQ(text.value(), "third");
  });
  // This recorder still receives the long text before second and third, although both were set
  // from within its delivery.
  const auto& events = record(text);
  text.set(longText);
  EXPECT_THAT(events, ElementsAre("start", longText, "second", "third"));
}

TEST_F(Values, WritingThroughStoresTheFinalContentAfterEverySet) {
  std::vector<int> written;
  const auto stored = RxRef<int>::writingThrough(0, [&](int value) { written.push_back(value); });
  stored.subscribe(tracker, [&](int value) {
    // Setting 9 triggers a nested set to 5, which writes 5. The outer set then writes what the
    // cell finally holds, 5 again and not 9. Setting the unchanged 0 is written too, but the
    // initial content is not.
    if (value > 5) stored.set(5);
  });
  stored.set(0);
  stored.set(9);
  EXPECT_THAT(written, ElementsAre(0, 5, 5));
}

TEST_F(Values, AFailingFirstCallReachesTheCallerAndLeavesTheSubscription) {
  // The handler fails on the immediate first call. The exception reaches the caller, yet the
  // subscription has already been made.
  EXPECT_THROW(cell.subscribe(tracker, fail), std::runtime_error);
  EXPECT_EQ(cell.subscriberCount(), 1);
  EXPECT_THROW(IRxVal<int>().value(), std::logic_error);
}

TEST_F(Values, AConstantEmitsOnceAndTracksNothing) {
  EXPECT_THAT(record(RxVal::a(5)), ElementsAre(5));
  // A constant cannot change, so there is nothing to end later and nothing is put in the tracker.
  EXPECT_EQ(tracker.count(), 0);
  EXPECT_EQ(RxVal::a(5).toString(), "RxValStatic(5)");
  // Two constants with equal content are still different objects, whereas cached returns one that
  // compares equal for equal content.
  EXPECT_TRUE(RxVal::a("-") != RxVal::a("-"));
  EXPECT_TRUE(RxVal::cached("-") == RxVal::cached(std::string("-")));
}

TEST_F(Values, AMappedValuePullsWhileUnwatchedAndIsPushedWhileWatched) {
  int calls = 0;
  const auto parity = cell.map([&](int x) { return ++calls, x % 2; });
  cell.set(2);
  // The text shows the last known value without pulling, so it still says 1 although 2 % 2 is 0.
  EXPECT_EQ(parity.toString(), "RxVal(0 subs, version=RxVersion(0), last known value=1)");
  EXPECT_EQ(parity.value(), 0);
  EXPECT_EQ(parity.version(), RxVersion{1});
  // The mapper ran once on creation and once for each of the two unwatched reads, even though the
  // second read found nothing new.
  EXPECT_EQ(calls, 3);

  const auto& events = record(parity);
  calls = 0;
  cell.set(4);
  cell.set(5);
  EXPECT_EQ(parity.value(), 1);
  // While watched, each set runs the mapper once and the read adds no call. 4 keeps the parity at
  // 0 and causes no event.
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(events, ElementsAre(0, 1));
  EXPECT_EQ(cell.map(3, [](int x, int factor) { return x * factor; }).value(), 15);
}

TEST_F(Values, AChangeThatWasPushedIsNotCountedAgainAfterDisconnecting) {
  // Each run makes a new pointer that differs from the previous one, so accepting a recomputed
  // result after the disconnection would raise the version to 2.
  const auto fresh = cell.map([](int x) { return std::make_shared<int>(x); });
  record(fresh);
  cell.set(2);
  tracker.dispose();
  EXPECT_EQ(fresh.version(), RxVersion{1});
}

TEST_F(Values, SubscribeWithoutEmitDoesNotPull) {
  const auto mapped = cell.map(timesTen);
  cell.set(2);
  // Subscribing this way neither calls the failing handler nor refreshes the value. Being watched,
  // it then answers from what it holds, 10, and not from the current 20.
  mapped.subscribeWithoutEmit(tracker, fail);
  EXPECT_EQ(mapped.value(), 10);
}

TEST_F(Values, FlatMapFollowsTheChosenValueWatchedOrNot) {
  const RxRef<int> x(10);
  const RxRef<int> y(20);
  int calls = 0;
  // The function runs once for each content of the cell: 1 on creation, then 2 and 3. Changes of x
  // and y are followed without running it again.
  const auto chosen = cell.flatMap([&](int which) { return ++calls, which == 1 ? x : y; });
  x.set(11);
  EXPECT_EQ(chosen.value(), 11);
  EXPECT_EQ(calls, 1);

  const auto& events = record(chosen);
  cell.set(2);
  x.set(12);
  // 3 selects y as 2 did, so the value stays 20 and no event is emitted.
  cell.set(3);
  y.set(21);
  EXPECT_THAT(events, ElementsAre(11, 20, 21));

  tracker.dispose();
  EXPECT_EQ(cell.subscriberCount() + x.subscriberCount() + y.subscriberCount(), 0);
  y.set(22);
  EXPECT_EQ(chosen.value(), 22);
  EXPECT_EQ(calls, 3);
}

TEST_F(Values, FlatMapSurvivesWhatASubscriberDoesDuringASwitch) {
  const RxRef<int> inner(20);
  const auto chosen = cell.flatMap([&](int which) { return which == 1 ? RxVal::a(0) : inner.asVal(); });
  chosen.subscribe(tracker, [&](int value) {
    // This changes the inner cell while the switch to it is delivering 20. The result must end at
    // 21 and not fall back to the older value.
    if (value == 20) inner.set(21);
  });
  cell.set(2);
  EXPECT_EQ(chosen.value(), 21);

  cell.set(1);
  // This subscriber ends all subscriptions in the middle of the switch, after which the inner cell
  // must be left without any.
  chosen.subscribeWithoutEmit(tracker, [&] { tracker.dispose(); });
  cell.set(2);
  EXPECT_EQ(inner.subscriberCount(), 0);
}

TEST_F(Values, ZipShowsEveryIntermediateCombination) {
  const RxRef<std::string> unit("m");
  // The cell enters both directly and through its mapping, so one set to 2 updates the sum in two
  // steps: 2 + 10 gives 12m, then 2 + 20 gives 22m.
  const auto label = zip(cell, cell.map(timesTen), unit,
                         [](int a, int b, const std::string& name) { return std::to_string(a + b) + name; });
  EXPECT_EQ(cell.subscriberCount(), 0);
  const auto& events = record(label);
  cell.set(2);
  unit.set("km");
  EXPECT_THAT(events, ElementsAre("11m", "12m", "22m", "22km"));

  const auto& c = cell;
  const auto sum = [](auto... values) { return (values + ...); };
  EXPECT_EQ(zip(c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, sum).value(), 30);
}

TEST_F(Values, ZipSubscribeCallsAtOnceAndKeepsItsArgumentsThroughNestedCalls) {
  const RxRef<int> other(0);
  std::vector<std::pair<int, int>> calls;
  zipSubscribe(cell, other, tracker, [&](const int& a, const int& b) {
    // The nested set calls this handler again with (2, 7), which is noted first. The outer call
    // must still see its own 0 afterwards, hence (2, 0) as the last entry.
    if (a == 2) other.set(7);
    calls.emplace_back(a, b);
  });
  cell.set(2);
  EXPECT_THAT(calls, ElementsAre(Pair(1, 0), Pair(2, 7), Pair(2, 0)));
  // The tracker holds one entry per input.
  EXPECT_EQ(tracker.count(), 2);
}

TEST_F(Values, OptFlatMapTakesEveryShapeOfExtractor) {
  const RxRef<Option<int>> outer;
  const auto maybeCell = cell.map([](int x) { return Some::a(x); });
  // The extractor may return a value of an option, a plain value, or an option of either; the
  // result has the same type in all four cases.
  const std::vector<IRxVal<Option<int>>> results{
      outer.optFlatMap([&](int) { return maybeCell; }), outer.optFlatMap([&](int) { return cell; }),
      outer.optFlatMap([&](int) { return Some::a(maybeCell); }), outer.optFlatMap([&](int) { return Some::a(cell); })};
  const auto declined = outer.optFlatMap([](int) { return Option<IRxVal<int>>(); });
  for (const auto& result : results) EXPECT_EQ(result.value(), Option<int>());
  outer.set(Some::a(0));
  cell.set(4);
  for (const auto& result : results) EXPECT_EQ(result.value(), Some::a(4));
  EXPECT_EQ(declined.value(), Option<int>());
}

TEST_F(Values, FilterFallsBack) {
  const auto isPositive = [](int x) { return x > 0; };
  const auto& events = record(cell.filter(isPositive, 0));
  // -5 falls back to 0, and so does -3, which therefore emits nothing.
  for (const int value : {-5, -3, 7, -1}) cell.set(value);
  EXPECT_THAT(events, ElementsAre(1, 0, 7, 0));
  // The cell holds -1 by now, so the fallback function supplies the value.
  EXPECT_EQ(cell.filter(isPositive, [] { return 99; }).value(), 99);
}

TEST_F(Values, AStreamAsAValueFollowsOnlyWhileSomethingHoldsItConnected) {
  const Subject<int> events;
  // With no subscriber this value is not connected, misses the events and stays at 0.
  const auto lazy = events.toRxVal(Mode::notUpdatedWithoutSubscribers(), 0);
  const auto kept = Mode::updatedWithoutSubscribers(tracker);
  const auto total = events.toRxVal(kept, 100, [](int event, int sum) { return sum + event; });
  // The initial 7 goes through the mapper as well, which gives 70.
  const auto scaled = events.toRxVal2(kept, 7, timesTen);
  // 3 maps to an empty option and is passed over, so the last collected value remains 2.
  const auto lastEven = events.map([](int x) { return Some::opt(x % 2 == 0, x); }).collectLastValue(kept, -1);
  EXPECT_EQ(scaled.value(), 70);
  pushAll(events, {2, 3});
  // This ends the connections of the kept values, so 4 reaches none of them.
  tracker.dispose();
  events.push(4);
  EXPECT_THAT((std::vector{lazy.value(), total.value(), scaled.value(), lastEven.value()}), ElementsAre(0, 105, 30, 2));
}

TEST_F(Values, ATriggeredValueComputesOnReadsUntilItIsWatched) {
  const Subject<Nothing> trigger;
  int outside = 1;
  const auto value = trigger.toRxVal([&] { return outside; });
  outside = 2;
  const auto& events = record(value);
  outside = 3;
  // Once watched, the value no longer looks at the variable on a read; the new 3 becomes visible
  // with the trigger.
  EXPECT_EQ(value.value(), 2);
  trigger.push();
  EXPECT_THAT(events, ElementsAre(2, 3));
}

TEST_F(Values, ZipWithObservableSeesTheEventAndItsOwnLastResult) {
  const Subject<int> stream;
  // The event is present only in the computation it caused: 1 + 5 gives 6, but the later change of
  // the cell sees no event and gives 2.
  const auto plusEvent = [](int data, Option<int> event, Option<int>) { return data + event.getOrElse(0); };
  // The result is one more than the previous one, so the step from 1 to 3 reveals a run whose
  // result was not emitted.
  const auto countCalls = [](int, Option<int>, Option<int> previous) { return previous.getOrElse(0) + 1; };
  const auto& sums = record(cell.zipWithObservable<int>(stream, Mode(), plusEvent));
  const auto& counts = record(cell.zipWithObservable(stream, Mode(), 0, countCalls));
  stream.push(5);
  cell.set(2);
  EXPECT_THAT(sums, ElementsAre(1, 6, 2));
  EXPECT_THAT(counts, ElementsAre(1, 3, 4));
}

TEST_F(Values, EventSourcesSamplesAndWritableViews) {
  const Subject<Nothing> shutter;
  // An event source does not drop repeats: 1 and 2 are both positive and emit true twice.
  const auto& events = record(cell.toEventSource([](int x) { return x > 0; }));
  const auto sample = cell.sampleOnEvent(tracker, shutter);
  std::vector<int> writes;
  // The function hears the content at creation, 1, and the value set on the view, 3, but not the 2
  // that the view takes over from the cell. Setting the view does not alter the cell.
  const auto view = cell.asRxRef(tracker, [&](int value) { writes.push_back(value); });

  cell.set(2);
  EXPECT_THAT(events, ElementsAre(true, true));
  EXPECT_EQ(sample.value(), 1);
  shutter.push();
  EXPECT_EQ(sample.value(), 2);
  EXPECT_EQ(view.value(), 2);
  view.set(3);
  EXPECT_THAT(writes, ElementsAre(1, 3));
  EXPECT_EQ(cell.value(), 2);
}

TEST_F(Values, RecomputeFunctionsLetAResultThroughOnlyAfterAChange) {
  const std::vector<IRxVersioned> sources{cell, RxVal::a(0)};
  const Ref seen(RecomputeValue::getLastSeenVersions(sources));
  int calls = 0;
  const auto overList = RecomputeValue::fromCompute<int>(sources, seen, [&] { return ++calls; });
  const auto overOne = RecomputeValue::fromCompute<int>(Val<int>(cell), Ref(1), [] { return 8; });
  const auto custom = RxVal::derived(0, overOne, [](const IObserver<int>&) { return Subscription::empty(); });
  // The function runs even here, but its result is withheld because no version has moved. That is
  // why the next call yields 2 and not 1.
  EXPECT_EQ(overList.recompute(), Option<int>());
  EXPECT_EQ(custom.value(), 0);
  cell.set(2);
  EXPECT_EQ(overList.recompute(), Some::a(2));
  EXPECT_EQ(custom.value(), 8);

  // The remembered versions must match the sources one to one; a surplus entry is refused with an
  // exception.
  seen.value().emplace_back();
  EXPECT_THAT([&] { overList.recompute(); },
              testing::ThrowsMessage<std::invalid_argument>("2 != 3, they should be identical!"));
  EXPECT_EQ(RecomputeValue::never<int>().recompute(), Option<int>());
  EXPECT_EQ(RecomputeValue::always<int>([] { return 1; }).recompute(), Some::a(1));
  EXPECT_EQ(RecomputeValue::a<int>([] { return Some::a(1); }).recompute(), Some::a(1));
}

TEST_F(Values, ADerivedValueOfOnesOwnSwallowsWhatItsComparerCallsEqual) {
  const auto follow = [&](const IObserver<int>& sink) {
    // The no-op tracker leaves the returned subscription as the means of ending this one.
    return cell.subscribeWithoutEmit(NoOpDisposableTracker::instance(), [sink](int value) { sink.push(value); });
  };
  const auto sameParity = [](int stored, int candidate) { return stored % 2 == candidate % 2; };
  const auto derived = RxVal::derived(1, RecomputeValue::never<int>(), follow, sameParity);
  const auto& events = record(derived);
  // 3 has the parity of the initial 1 and is swallowed, 4 differs and is emitted, and 6 matches 4
  // and is swallowed.
  for (const int value : {3, 4, 6}) cell.set(value);
  EXPECT_THAT(events, ElementsAre(1, 4));
  EXPECT_TRUE(derived.maybeSubscribeToSource().isSome());
  EXPECT_TRUE(cell.maybeSubscribeToSource().isNone());
}

TEST_F(Values, AFunctionMayBeAMemberOrTakeThePartsOfATuple) {
  EXPECT_EQ(RxRef<std::string>::a("abc").map(&std::string::size).value(), 3U);
  EXPECT_EQ(RxVal::a(std::tuple(1, 2, 3)).map([](int a, int b, int c) { return a + b + c; }).value(), 6);
}

TEST_F(Values, Boxes) {
  std::vector<std::pair<int, int>> changes;
  const auto box = Ref<int>::a(3, [&](int from, int to) { changes.emplace_back(from, to); });
  box.set(3);
  box.set(4);
  // Unlike a cell, the box reports every set, including the one from 3 to 3.
  EXPECT_THAT(changes, ElementsAre(Pair(3, 3), Pair(3, 4)));

  const auto flag = Ref<bool>::a(false);
  // The function is evaluated on each read, and its copy of the box shares content with the
  // original, so the later set shows through.
  const auto inverted = Val<bool>::a([flag] { return flag.value(); }).invert();
  EXPECT_TRUE(inverted.value());
  flag.set(true);
  EXPECT_FALSE(inverted.value());
  EXPECT_EQ(Val<int>::a(2).map(timesTen).value(), 20);
}

}  // namespace
}  // namespace brisk
