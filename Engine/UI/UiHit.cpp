/*
 * Finds the graphics under a screen point by collecting what the canvases show and testing each
 * against its rectangle, its inherited clip and whether it stops the pointer.
 */
#include "Engine/UI/UiHit.h"

#include <algorithm>

#include "Engine/Core/ObjectPool.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasWalk.h"
#include "Engine/UI/Graphic.h"

namespace brisk {
namespace {

// The cast relies on the caller having collected graphics alone.
bool catches(const ShownComponent& shown, Vector2 point) {
  const auto& graphic = static_cast<const Graphic&>(*shown.component);
  const UiInheritance& inherited = shown.inherited;
  return graphic.catchesPointer() && inherited.blocksPointer && (!inherited.clip || inherited.clip->contains(point)) &&
         graphic.uiRect().containsScreenPoint(point);
}

}  // namespace

UiHit UiHit::topmostAt(Vector2 point) {
  const std::vector<UiHit> hits = allAt(point);
  return hits.empty() ? UiHit{} : hits.front();
}

std::vector<UiHit> UiHit::allAt(Vector2 point) {
  ScratchList<ShownComponent> graphics;
  for (const Canvas* canvas : Canvas::showing()) {
    if (!canvas->isBehindScene()) collectShown(*canvas, {.graphic = true}, *graphics);
  }
  std::vector<UiHit> hits;
  for (const ShownComponent& shown : *graphics) {
    // A graphic that is not interactable is still a hit, so it hides what lies beneath it from
    // `topmostAt`.
    if (catches(shown, point)) hits.push_back({shown.component->sceneObject(), shown.inherited.interactable});
  }
  // Graphics were collected from back to front, so the last one is topmost.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace brisk
