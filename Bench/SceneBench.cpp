/*
 * Times four scene operations: a frame over components that do nothing, loading a template from
 * YAML, copying a loaded template, and finding a component of a final kind. Setup stays outside
 * the timed loops, except in `loadTemplate`, where defining and closing the content is part of
 * each pass.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/EngineRun.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/FrameLoop.h"

namespace brisk {
namespace {

struct Signpost : Component {
  float _height = 0;
  std::string _text;
  Handle<SceneObject> _next;
  AUTHORED_FIELDS(_height, _text, _next);
};
REGISTER_KIND(Component, Signpost);

void idleFrame(benchmark::State& state) {
  const EngineRun run;
  for (int i = 0; i < state.range(); ++i) SceneObject::create("Idle")->addComponent<Signpost>();
  // One step before the timing, so that whatever a first frame does for new objects is not
  // counted.
  FrameLoop::step(1.f / 60);
  for ([[maybe_unused]] auto _ : state) FrameLoop::step(1.f / 60);
}
BENCHMARK(idleFrame)->Name("frame/idle")->Arg(100)->Arg(10'000);

std::string fiftyObjects() {
  // The root is the fiftieth object.
  constexpr int children = 49;
  std::string yaml = "children:\n";
  for (int i = 0; i < children; ++i) {
    // Each post names the next, and the last wraps round: (48 + 1) % 49 is 0, so each `_next`
    // finds a post in the same template.
    yaml += "  Post" + std::to_string(i) + ": {position: [1, 2, 3], Signpost: {_height: 2, _text: Onward, _next: Post" +
            std::to_string((i + 1) % children) + "}}\n";
  }
  return yaml;
}

void loadTemplate(benchmark::State& state) {
  const std::string yaml = fiftyObjects();
  for ([[maybe_unused]] auto _ : state) {
    // Defined and closed in each pass, so that no pass starts from content that the one before
    // left loaded.
    Content::define("Fifty", yaml);
    benchmark::DoNotOptimize(Content::load<SceneObject>("Fifty"));
    Content::close();
  }
}
BENCHMARK(loadTemplate)->Name("template/load");

void copyTemplate(benchmark::State& state) {
  {
    // The inner block destroys `original`, and then the run, before the content closes.
    const EngineRun run;
    Content::define("Fifty", fiftyObjects());
    const auto original = Content::load<SceneObject>("Fifty");
    for ([[maybe_unused]] auto _ : state) {
      instantiate(original)->destroy();
      FrameLoop::step(1.f / 60);
    }
  }
  Content::close();
}
BENCHMARK(copyTemplate)->Name("template/copy");

struct Waymark final : Component {};

/// Every UI component looks up its object's rectangle, a final kind, when it is attached: the last of a few here.
void findFinalComponent(benchmark::State& state) {
  const EngineRun run;
  const auto object = SceneObject::create("Crossing");
  for (int i = 0; i < 4; ++i) object->addComponent<Signpost>();
  object->addComponent<Waymark>();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(object->findComponent<Waymark>());
}
BENCHMARK(findFinalComponent)->Name("component/final");

}  // namespace
}  // namespace brisk
