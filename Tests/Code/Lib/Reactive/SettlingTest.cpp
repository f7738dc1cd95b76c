/*
 * Tests that a derived value agrees with its sources when read, even if subscribers disconnect or
 * write in the middle of a dispatch. The first three tests set up particular interleavings by
 * hand. `RandomGraph` tries many more: `stir` runs a burst of random actions, and `expectSettled`
 * then compares every node with its `recompute` function, which works out the same result from the
 * cells without the reactive operators.
 */
#include <functional>

#include "Code/Lib/Functional/Exts/Values.h"
#include "Code/Lib/Reactive/RxValLists.h"
#include "Engine/Core/Random.h"
#include "Tests/Code/Lib/Reactive/ReactiveTest.h"

namespace brisk {
namespace {

using Settling = ReactiveTest;

TEST_F(Settling, AValueThatDisconnectsBetweenTwoQueuedChangesCatchesUpOnTheNextRead) {
  using Cell = RxRef<int>;
  // Each operator gives back the cell's own value for 0, 1 and 2, so one expectation serves them
  // all.
  const std::vector<std::function<IRxVal<int>(const Cell&)>> operators{
      [](const Cell& cell) { return cell.map([](int x) { return x; }); },
      [](const Cell& cell) { return cell.flatMap([](int x) { return RxVal::a(x); }); },
      [](const Cell& cell) { return RxVal::a(0).flatMap([cell] { return cell; }); },
      [](const Cell& cell) { return zip(cell, RxVal::a(0), std::plus()); },
      [](const Cell& cell) { return joinAll(std::vector{cell}, 0, std::plus()); },
      [](const Cell& cell) {
        return anyThat(std::vector{cell}, [](int x) { return x > 0; }).map([](auto x) { return x.getOrElse(0); });
      }};
  for (std::size_t i = 0; i < operators.size(); ++i) {
    const Cell cell(0);
    // Subscribed before `derived`, so the 2 is already queued when `derived` hears of the 1. Its
    // subscriber then disconnects it, and the read must find 2 instead of the 1 it last heard.
    cell.subscribeWithoutEmit(tracker, [cell] { cell.set(2); });
    const auto derived = operators[i](cell);
    derived.subscribeWithoutEmit(tracker, [&] { tracker.dispose(); });
    cell.set(1);
    EXPECT_EQ(derived.value(), 2) << "operator " << i;
  }
}

TEST_F(Settling, AReadKeepsNoChangeFromASubscriberThatWaitsForItsFirstDispatch) {
  const RxRef<int> cell(0);
  const auto mapped = cell.map([](int x) { return x * 10; });
  const std::vector<int>* late = nullptr;
  mapped.subscribeWithoutEmit(tracker, [&] {
    tracker.dispose();
    // The new subscriber starts with the current 10. The read below brings `mapped` up to 20
    // early, and that change must still reach this subscriber.
    late = &record(mapped);
    cell.set(2);
    Exts::forSideEffects(mapped.value());
  });
  cell.set(1);
  EXPECT_THAT(*late, ElementsAre(10, 20));
}

TEST_F(Settling, WhatAReadHasComputedIsNotReplacedByAnOlderQueuedResult) {
  const RxRef<int> ones(0);
  const RxRef<int> tens(0);
  const auto sum = zip(ones, tens, std::plus());
  sum.subscribeWithoutEmit(tracker, [&] {
    // The sum is still being dispatched, so 1 + 10 = 11 has to wait. The read below computes 2 +
    // 10 = 12, which the waiting 11 must not overwrite.
    tens.set(10);
    tracker.dispose();
    ones.set(2);
    EXPECT_EQ(sum.value(), 12);
  });
  ones.set(1);
  EXPECT_EQ(sum.value(), 12);
}

/// Cells, maps, flatMaps and zips wired at random, whose subscribers go on to act at random from inside their calls.
class RandomGraph {
 public:
  explicit RandomGraph(int seed) : _random(seed) {
    for (int i = 0; i < cellCount; ++i) addCell();
    for (int i = 0; i < derivedCount; ++i) addDerived();
  }

  ~RandomGraph() {
    // The callbacks hold `this` and references to watchers, so they are ended before any member is
    // destroyed.
    for (const Watcher& watcher : _watchers) watcher.tracker.dispose();
  }

  void stir() {
    _actionsLeft = actionsPerStir;
    act();
  }

  void expectSettled() const {
    for (const Watcher& watcher : _watchers) {
      // Without a subscription `lastHeard` is merely out of date.
      if (watcher.tracker.count() == 0) continue;
      // Compared before the loop below reads the nodes, because a read may refresh them.
      EXPECT_EQ(watcher.lastHeard, _nodes[watcher.node].recompute());
    }
    for (const Node& node : _nodes) EXPECT_EQ(node.value.value(), node.recompute());
  }

 private:
  static constexpr int cellCount = 3;
  static constexpr int derivedCount = 6;
  static constexpr int watcherCount = 4;
  static constexpr int actionsPerStir = 12;
  /// Few values, so that equal results are common.
  static constexpr int valueCount = 4;

  struct Node {
    IRxVal<int> value;
    std::function<int()> recompute;
  };

  struct Watcher {
    DisposableTracker tracker;
    std::size_t node = 0;
    int lastHeard = 0;
  };

  std::size_t below(std::size_t limit) { return _random.range(0, static_cast<int>(limit)); }
  Node anyNode() { return _nodes[below(_nodes.size())]; }

  void addCell() {
    const RxRef<int> cell = _cells.emplace_back();
    _nodes.push_back({cell, [cell] { return cell.value(); }});
  }

  void addDerived() {
    // Operands come from nodes that already exist, so the graph has no cycles and `recompute`
    // ends. They are copies, because the vector may move its elements as it grows.
    const Node a = anyNode();
    const Node b = anyNode();
    const Node c = anyNode();
    // Results stay within 0 to 3, and some inputs share one: 1 gives 2, and 2 gives 6 % 4, also 2.
    const auto scramble = [](int x) { return (x * x + x / 2 + 1) % valueCount; };
    const auto mix = [](int x, int y) { return (x + 3 * y) % valueCount; };
    switch (below(4)) {
      case 0:
        return _nodes.push_back({a.value.map(scramble), [=] { return scramble(a.recompute()); }});
      case 1:
        return _nodes.push_back({zip(a.value, b.value, mix), [=] { return mix(a.recompute(), b.recompute()); }});
      case 2:
        // Follows `b` while `a` is even and `c` while it is odd, so a change of `a` can swap the
        // source.
        return _nodes.push_back({a.value.flatMap([=](int x) { return (x % 2 == 0 ? b : c).value; }),
                                 [=] { return (a.recompute() % 2 == 0 ? b : c).recompute(); }});
      default:
        // Makes a new inner value for each value of `a`, while the result stays that of a plain
        // `mix`.
        return _nodes.push_back({a.value.flatMap([=](int x) { return b.value.map([=](int y) { return mix(x, y); }); }),
                                 [=] { return mix(a.recompute(), b.recompute()); }});
    }
  }

  void act() {
    // Nested calls draw on the same budget, which is what ends the recursion between `act` and the
    // watchers.
    if (_actionsLeft-- <= 0) return;
    // May be the very watcher whose callback is running, which then disposes or rewires itself.
    Watcher& watcher = _watchers[below(watcherCount)];
    const RxRef<int> cell = _cells[below(cellCount)];
    switch (below(6)) {
      case 0:
        return watch(watcher);
      case 1:
        return watcher.tracker.dispose();
      case 2:
        anyNode().value.value();
        return;
      // Three of the six draws land here, so half of the actions are writes.
      default:
        return cell.set(static_cast<int>(below(valueCount)));
    }
  }

  void watch(Watcher& watcher) {
    // The old subscription ends before `node` changes, so `lastHeard` never mixes values of two
    // nodes.
    watcher.tracker.dispose();
    watcher.node = below(_nodes.size());
    _nodes[watcher.node].value.subscribe(watcher.tracker, [this, &watcher](int value) {
      watcher.lastHeard = value;
      for (std::size_t left = below(5); left != 0; --left) act();
    });
  }

  RandomGenerator _random;
  std::vector<RxRef<int>> _cells;
  std::vector<Node> _nodes;
  // Given its full size here and never resized, because callbacks keep references to its elements.
  std::vector<Watcher> _watchers = std::vector<Watcher>(watcherCount);
  int _actionsLeft = 0;
};

TEST_F(Settling, EveryValueOfARandomGraphEqualsAPlainRecomputation) {
  // Both loops stop at the first failure, and the trace names the seed and step that led to it.
  for (int seed = 0; seed < 300 && !HasFailure(); ++seed) {
    RandomGraph graph(seed);
    for (int step = 0; step < 200 && !HasFailure(); ++step) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
      graph.stir();
      // Reading refreshes, which would hide a value that goes stale over several steps.
      if (step % 3 == 0) graph.expectSettled();
    }
  }
}

}  // namespace
}  // namespace brisk
