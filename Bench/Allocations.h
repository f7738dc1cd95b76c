#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace brisk {

/// How often this thread has called `operator new`.
std::uint64_t allocationCount();

/// Times `step` after one call to warm up, and reports its allocations per iteration as the counter "allocations".
template <class Step>
void measureSteadyState(benchmark::State& state, Step step) {
  step();
  const std::uint64_t before = allocationCount();
  for ([[maybe_unused]] auto _ : state) step();
  const auto allocations = static_cast<double>(allocationCount() - before);
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

}  // namespace brisk
