/*
 * Times drawing a room of 650 tiles and 300 projectiles offscreen, and reports draw calls and
 * triangles as the renderer's statistics stand after the last frame.
 */
#include <benchmark/benchmark.h>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Host/OffscreenContext.h"
#include "Engine/Render/FrameRenderer.h"
#include "Engine/Scene/Application.h"

namespace brisk {
namespace {

// The camera's x of 6 is the middle of the 13 tile columns, which stand at 0 to 12.
constexpr const char* roomContent = R"(
entries:
  View:
    position: [6, 36, -4]
    rotation: [60, 0, 0]
    Camera: {_fieldOfView: 40}
    children: {Below: {position: [0, -18.5, 32], Ground: {}}}
  Tile: {MeshRenderer: {_model: {_parts: [{shape: Plane, color: "#88dd66"}]}}}
  Projectile: {MeshRenderer: {_model: {_parts: [{shape: Sphere, size: 0.25, sides: 8, color: "#ffdd66"}]}}}
)";

void fillGrid(const char* id, int columns, int rows, Vector3 spacing) {
  const auto original = Content::load<SceneObject>(id);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Column 2, row 3 with the projectiles' spacing lands at (2.6, 0.5, 3.3); the 1 makes
      // `spacing.y` the height of the whole grid.
      instantiate(original, scale({static_cast<float>(column), 1, static_cast<float>(row)}, spacing), {});
    }
  }
}

void drawRoom(benchmark::State& state) {
  const OffscreenContext context;
  Application::start();
  Content::define("Room", roomContent);
  instantiate(Content::load<SceneObject>("Room/View"));
  fillGrid("Room/Tile", 13, 50, {1, 0, 1});
  fillGrid("Room/Projectile", 10, 30, {1.3f, 0.5f, 1.1f});
  // Drawn once before the timing starts, so that work done only for the first frame is left out.
  FrameRenderer::drawOffscreen();
  for ([[maybe_unused]] auto _ : state) FrameRenderer::drawOffscreen();
  state.counters["draw_calls"] = FrameRenderer::stats().drawCalls;
  state.counters["triangles"] = FrameRenderer::stats().triangles;
  Application::quit();
  Content::close();
}
BENCHMARK(drawRoom)->Name("render/650 tiles and 300 projectiles")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisk
