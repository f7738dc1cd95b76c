/*
 * Measures renderers in the world, one at a time or merged into one box, and maps a world point
 * onto a canvas by way of its screen position.
 */
#include "Code/Lib/Kit/RendererBounds.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiRect.h"

namespace brisk::Exts {

Option<Bounds> getBoundsAdvanced(Handle<Renderer> renderer) {
  constexpr float leastSqrSize = 0.0001f;
  if (!renderer->enabled()) return None;
  if (const auto meshRenderer = renderer.as<MeshRenderer>()) {
    const std::shared_ptr<Mesh> mesh = meshRenderer->mesh();
    if (!mesh || mesh->positions().empty()) return None;
  }
  const Bounds bounds = renderer->bounds();
  // The limit is a squared length: 0.0001 stands for a box diagonal of 0.01.
  return Some::opt(bounds.size.sqrMagnitude() >= leastSqrSize, bounds);
}

Option<Bounds> combinedBounds(std::span<const Handle<Renderer>> renderers) {
  Option<Bounds> combined;
  for (const Handle<Renderer> renderer : renderers) {
    const Option<Bounds> bounds = getBoundsAdvanced(renderer);
    if (combined && bounds) combined->encapsulate(*bounds);
    // The first accepted box becomes the start; a renderer without one leaves the result as it
    // was.
    combined = combined | bounds;
  }
  return combined;
}

Vector2 convertWorldToCanvasPosition(Vector3 worldPosition, Handle<Camera> mainCamera, Handle<Canvas> canvas) {
  return canvas->uiRect().screenPointToLocal(mainCamera->worldToScreen(worldPosition).xy());
}

}  // namespace brisk::Exts
