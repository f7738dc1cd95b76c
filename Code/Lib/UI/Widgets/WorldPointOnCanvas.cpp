#include "Code/Lib/UI/Widgets/WorldPointOnCanvas.h"

#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiRect.h"

namespace brisk {

void followOnCanvas(Handle<UiRect> marker, Handle<SceneObject> point, Vector3 offset, const ITracker& tracker) {
  const auto place = [marker, area = marker->parentRect(), point, offset] {
    // A mode may set up its markers while the scene loads, before there is a camera.
    const auto camera = Camera::main();
    if (!marker || !point || !camera) return;
    const Vector3 inView = camera->worldToViewport(point->position() + offset);
    const Vector2 half = area->size() / 2;
    marker->owner().setLocalPosition(
        {Exts::remap(inView.x, 0, 1, -half.x, half.x), Exts::remap(inView.y, 0, 1, -half.y, half.y), 0});
  };
  place();
  ASync::instance().onUpdate().subscribe(tracker, place);
}

}  // namespace brisk
