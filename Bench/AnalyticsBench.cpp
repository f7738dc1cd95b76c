#include <benchmark/benchmark.h>

#include "Engine/Host/TemporaryFolder.h"
#include "Platform/Analytics/LocalAnalytics.h"

namespace brisk {
namespace {

/// One event with three parameters, from the call to the file.
void analyticsEvent(benchmark::State& state) {
  const TemporaryFolder folder;
  LocalAnalytics analytics(folder.path() + "/analytics.jsonl");
  analytics.createDefaultApp();
  analytics.setCollectionEnabled(true);
  for ([[maybe_unused]] auto iteration : state) {
    analytics.logEvent("Level_Start", {{"level", int64_t{12}}, {"distance", 431.5}, {"mode", "Endless"}});
  }
}
BENCHMARK(analyticsEvent);

}  // namespace
}  // namespace brisk
