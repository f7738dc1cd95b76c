#pragma once

#include <span>

#include "Code/Lib/Functional/Option.h"
#include "Engine/Core/Bounds.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Camera;
class Canvas;
class Renderer;

namespace Exts {

/// The renderer's box in the world; empty when it is disabled, has no vertices or is next to nothing in size.
Option<Bounds> getBoundsAdvanced(Handle<Renderer> renderer);
/// The smallest box around all that `getBoundsAdvanced` accepts.
Option<Bounds> combinedBounds(std::span<const Handle<Renderer>> renderers);

/// Where a point of the world appears, in the canvas's own coordinates.
Vector2 convertWorldToCanvasPosition(Vector3 worldPosition, Handle<Camera> mainCamera, Handle<Canvas> canvas);

}  // namespace Exts

}  // namespace brisk
