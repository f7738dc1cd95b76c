#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Engine/Core/TextFile.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Platform/RemoteConfig/LocalRemoteConfig.h"

namespace brisk {
namespace {

/// Just under the largest file that is read: 24,000 keys.
std::string largeOverrides() {
  std::string json = R"({"price_multiplier": "100")";
  for (int key = 0; json.size() < 1'000'000; ++key) json += fmt::format(R"(, "key{:05}": "value number {}")", key, key);
  return json + "}";
}

/// The main thread's processor time for fetching a file of a megabyte, activating it and reading its values. The
/// benchmark's processor time is its own thread's, so reading and parsing on another is left out.
void remoteConfigLargeFile(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/remote-config.json";
  TextFile::replace(path, largeOverrides());
  LocalRemoteConfig config(path);
  for ([[maybe_unused]] auto iteration : state) {
    bool fetched = false;
    config.fetch(0).continueWith([&fetched](TaskOutcome) { fetched = true; });
    while (!fetched) config.advance(1.0f / 60);
    bool activated = false;
    config.activate().continueWith([&activated](TaskOutcome) { activated = true; });
    while (!activated) config.advance(1.0f / 60);
    benchmark::DoNotOptimize(config.allValues()->size());
  }
}
BENCHMARK(remoteConfigLargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisk
