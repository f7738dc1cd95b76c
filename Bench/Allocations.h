#pragma once

#include <benchmark/benchmark.h>

#include "Tests/Code/Lib/Reactive/AllocationCounter.h"

namespace brisk {

/// Times `step` after one call to warm up, and reports its allocations per iteration as the counter "allocations".
template <class Step>
void measureSteadyState(benchmark::State& state, Step step) {
  step();
  const AllocationCounter counter;
  for ([[maybe_unused]] auto _ : state) step();
  const auto allocations = static_cast<double>(counter.count());
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

}  // namespace brisk
