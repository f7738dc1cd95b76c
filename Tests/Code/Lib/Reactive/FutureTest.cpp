/*
 * Covers futures completed by a promise and futures completed by the next event of a stream.
 * Callbacks append letters or numbers to `heard`, which shows which ones ran and in what order.
 * Lifetimes are checked through `watchCallbacksOf`: it puts a token into a callback, so an expired
 * pointer proves that the callback is gone.
 */
#include "Tests/Code/Lib/Reactive/ReactiveTest.h"

namespace brisk {
namespace {

class Futures : public ReactiveTest {
 protected:
  auto noting(char name) {
    return [this, name] { heard += name; };
  }

  /// Expires when the callbacks of `future` have been freed.
  template <class T>
  static std::weak_ptr<int> watchCallbacksOf(const Future<T>& future) {
    // Once this function returns, the callback's copy is the token's last owner.
    const auto token = std::make_shared<int>();
    future.subscribe([token] {});
    return token;
  }

  Promise<int> promise;
  Future<int> future = promise.future();
  std::string heard;
};

TEST_F(Futures, TheFirstCompletionRunsTheCallbacksThatWereThereInOrder) {
  IDisposable second;
  future.subscribe([&] {
    // Comes too late to silence 'b', which was registered when the completion began. 'x' was
    // disposed before it and stays silent.
    second.dispose();
    promise.tryComplete(2);
    // The future is already complete, so this runs at once and 'n' is heard ahead of 'b' and 'c'.
    future.subscribe(noting('n'));
    fail();
  });
  second = future.subscribe(noting('b'));
  future.subscribe(noting('x')).dispose();
  future.subscribe(noting('c'));
  promise.tryComplete(1);
  EXPECT_EQ(heard, "nbc");
  EXPECT_EQ(future.value(), Some::a(1));
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Futures, Combinators) {
  Promise<std::string> inner;
  const auto innerFuture = Future<std::string>::a(inner);
  const auto mapped = future.map([](int x) { return x + 1; });
  const auto chained = future.flatMap([&] { return innerFuture; });
  const auto picked = future.collect([](int x) { return Some::a(x); });
  const auto declined = future.collect([](int) { return Option<int>(); });
  const auto failed = future.map(fail);
  promise.tryComplete(1);
  EXPECT_EQ(mapped.value(), Some::a(2));
  EXPECT_TRUE(picked.isCompleted());
  // A declined value and a throwing function both leave their futures incomplete. The throw is
  // logged as well.
  EXPECT_FALSE(chained.isCompleted() || declined.isCompleted() || failed.isCompleted());
  EXPECT_EQ(takeLog().size(), 1U);
  // A promise made from a future completes that same future, and `chained` with it.
  Promise(innerFuture).tryComplete("done");
  EXPECT_EQ(chained.value().getOrElse(""), "done");
  EXPECT_TRUE(Future<Nothing>::completed().map([] {}).isCompleted());
}

TEST_F(Futures, OneWaitingOnAStreamWorksWithoutAnOwner) {
  const Subject<int> subject;
  // No variable holds the future, so the stream has to keep it alive until 2 arrives. It then
  // disconnects, and the 3 is not heard.
  subject.filter([](int x) { return x > 1; }).toFuture().subscribe([&](int x) { heard += std::to_string(x); });
  pushAll(subject, {1, 2, 3});
  EXPECT_EQ(heard, "2");
  EXPECT_EQ(subject.subscriberCount(), 0);

  const RxRef<int> cell(5);
  EXPECT_EQ(cell.toFuture().value(), Some::a(5));
  EXPECT_EQ(cell.subscriberCount(), 0);
}

TEST_F(Futures, OneWhoseEventNeverComesIsFreedWithTheLastThingThatCouldFeedIt) {
  auto subject = std::make_unique<Subject<int>>();
  auto cell = std::make_unique<RxRef<int>>();
  const IRxObservable<int> readSide = *subject;
  // This stream object outlives its cell below, and must not by itself keep a waiting future
  // alive.
  const auto cellChanges = cell->flatMap([](int x) { return RxVal::a(x); }).skip(1);
  const auto direct = watchCallbacksOf(subject->toFuture());
  const auto joined = watchCallbacksOf(subject->join(cellChanges).toFuture().map([](int x) { return x; }));

  subject.reset();
  EXPECT_TRUE(direct.expired());
  // The cell could still feed the joined stream, so its callbacks stay until the cell goes too.
  EXPECT_FALSE(joined.expired());
  cell.reset();
  EXPECT_TRUE(joined.expired());

  const auto tooLate = watchCallbacksOf(readSide.toFuture());
  // A constant has nothing to emit after its first value, so the future is given up at once.
  const auto onAConstant = watchCallbacksOf(RxVal::a(1).skip(1).toFuture());
  EXPECT_TRUE(tooLate.expired() && onAConstant.expired());
}

TEST_F(Futures, TheLastEventOfADyingSubjectStillArrives) {
  auto subject = std::make_unique<Subject<int>>();
  subject->subscribeForOneEvent(tracker, [&] {
    subject->push(2);
    // Destroys the subject with the 2 still queued. That event completes `second`, while `third`
    // would need one more and is freed.
    subject.reset();
  });
  const auto second = subject->skip(1).toFuture();
  const auto third = watchCallbacksOf(subject->skip(2).toFuture());
  subject->push(1);
  EXPECT_EQ(second.value(), Some::a(2));
  EXPECT_TRUE(third.expired());
}

}  // namespace
}  // namespace brisk
