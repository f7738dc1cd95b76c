/*
 * Compares the project's reactive types with sigc++ signals and with a bare chain of callbacks.
 * The emit and chain benchmarks send numbers through `countUp`, which also reports allocations;
 * the churn ones time connecting and disconnecting a listener, with no such report. Each has
 * `startAThread` as its setup, so that all pay for atomic counts alike.
 */
#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

#include <functional>
#include <thread>
#include <vector>

#include "Bench/Allocations.h"
#include "Code/Lib/Reactive/Reactive.h"

namespace brisk {
namespace {

/// The standard library skips its atomic counts until a process starts a thread, as the game always does.
void startAThread(const benchmark::State& /*state*/) {
  std::thread([] {}).join();
}

/// Emits a new number per iteration, and reports what the emits allocate, which should be nothing.
template <class Emit>
void countUp(benchmark::State& state, const Emit& emit) {
  unsigned next = 0;
  // Consecutive numbers differ, and the first differs from a cell's initial 0, because
  // `PlainCell::set` drops a repeat and its listeners would not run. The mask keeps 24 bits: the
  // largest number, 16,777,215, becomes 33,554,431 after `twice` and `plusOne`, which fits an
  // `int`.
  measureSteadyState(state, [&] { emit(static_cast<int>(++next & 0xFFFFFFU)); });
}

constexpr auto consume = [](int event) { benchmark::DoNotOptimize(event); };
constexpr auto twice = [](int x) { return x * 2; };
constexpr auto plusOne = [](int x) { return x + 1; };

template <int subscribers>
void emitOurs(benchmark::State& state) {
  const DisposableTracker tracker;
  const Subject<int> subject;
  for (int i = 0; i < subscribers; ++i) subject.subscribe(tracker, consume);
  countUp(state, [&](int event) { subject.push(event); });
  tracker.dispose();
}

template <int subscribers>
void emitSigc(benchmark::State& state) {
  sigc::signal<void(int)> signal;
  for (int i = 0; i < subscribers; ++i) signal.connect(consume);
  countUp(state, [&](int event) { signal.emit(event); });
}

void churnOurs(benchmark::State& state) {
  const DisposableTracker tracker;
  const Subject<int> subject;
  // Each subscription ends in the iteration that made it, so they do not pile up on the subject.
  for ([[maybe_unused]] auto _ : state) subject.subscribe(tracker, consume).unsubscribe();
}

void churnSigc(benchmark::State& state) {
  sigc::signal<void(int)> signal;
  for ([[maybe_unused]] auto _ : state) sigc::connection(signal.connect(consume)).disconnect();
}

void chainOurs(benchmark::State& state) {
  const DisposableTracker tracker;
  const RxRef<int> cell(0);
  cell.map(twice).map(plusOne).subscribe(tracker, consume);
  countUp(state, [&](int value) { cell.set(value); });
  tracker.dispose();
}

/// The least that a cell can be: no versions, no queue, no way to unsubscribe.
struct PlainCell {
  int value = 0;
  std::vector<std::function<void(int)>> listeners;

  void set(int next) {
    if (next == value) return;
    // Stored before the listeners run, so that one which reads the cell sees the new value.
    value = next;
    for (const auto& listener : listeners) listener(next);
  }
};

void chainPlain(benchmark::State& state) {
  PlainCell cell;
  PlainCell doubled;
  PlainCell raised;
  // Wires the same steps as `chainOurs`: 5 becomes 10 in `doubled` and 11 in `raised`. The lambdas
  // hold references, so the cells must live until `countUp` returns.
  cell.listeners.emplace_back([&](int x) { doubled.set(twice(x)); });
  doubled.listeners.emplace_back([&](int x) { raised.set(plusOne(x)); });
  raised.listeners.emplace_back(consume);
  countUp(state, [&](int value) { cell.set(value); });
}

BENCHMARK(emitOurs<1>)->Name("emit1/ours")->Setup(startAThread);
BENCHMARK(emitSigc<1>)->Name("emit1/sigc")->Setup(startAThread);
BENCHMARK(emitOurs<8>)->Name("emit8/ours")->Setup(startAThread);
BENCHMARK(emitSigc<8>)->Name("emit8/sigc")->Setup(startAThread);
BENCHMARK(churnOurs)->Name("churn/ours")->Setup(startAThread);
BENCHMARK(churnSigc)->Name("churn/sigc")->Setup(startAThread);
BENCHMARK(chainOurs)->Name("chain/ours")->Setup(startAThread);
BENCHMARK(chainPlain)->Name("chain/plain")->Setup(startAThread);

}  // namespace
}  // namespace brisk
