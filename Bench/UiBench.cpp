/*
 * Times whole UI frames over a canvas of fifteen grid screens with one active. The scene is built
 * once, and the two cases differ in whether the visible grid is told in each frame that its
 * children changed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Core/Input.h"
#include "Engine/Render/Sprites/DrawPasses.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

/// Fifteen screens of 200 objects each, of which the first one shows.
Handle<GridLayout> buildScreens() {
  const auto canvas = SceneObject::create("Canvas");
  canvas->addComponent<Canvas>();
  for (int number = 0; number < 15; ++number) {
    const auto screen = SceneObject::create("Screen", canvas);
    // The other fourteen screens stay in the scene but inactive, with 100 buttons and 100 labels
    // each.
    screen->setActive(number == 0);
    screen->addComponent<GridLayout>()->setCellSize({60, 30});
    for (int cell = 0; cell < 100; ++cell) {
      const auto button = SceneObject::create("Button", screen);
      button->addComponent<Image>();
      SceneObject::create("Label", button)->addComponent<TextLabel>()->setText("Item " + std::to_string(cell));
    }
  }
  // Screen 0, the active one, so that a reflow works on the grid that shows.
  return canvas->child(0)->component<GridLayout>();
}

/// A frame with the mouse over the UI, up to the finished draw lists.
void uiFrame(benchmark::State& state, bool reflow) {
  Application::start();
  const Handle<GridLayout> grid = buildScreens();
  Input::queueMove(Pointer::mouseId, {100, 500});
  DrawPasses passes;
  for ([[maybe_unused]] auto _ : state) {
    if (reflow) grid->onChildrenChanged();
    // Collecting inside the step's callback puts the draw lists within the measured time.
    FrameLoop::step(1.f / 60, [&] { passes.collect({}); });
  }
  Application::quit();
}
BENCHMARK_CAPTURE(uiFrame, still, false)->Name("ui/frame");
BENCHMARK_CAPTURE(uiFrame, reflow, true)->Name("ui/frame with a layout rebuild");

}  // namespace
}  // namespace brisk
