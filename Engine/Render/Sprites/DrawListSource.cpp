/*
 * Answers a source's questions about the view, and keeps the shared list of sources that are
 * drawing. Rows 0, 1 and 3 of the view-projection matrix, applied to a point, give its clip x, y
 * and w, where w serves as the depth. setDrawing maintains the list that DrawPasses::collect
 * walks, and each listed source knows its own slot there.
 */
#include "Engine/Render/Sprites/DrawListSource.h"

#include <algorithm>
#include <limits>

#include "Engine/Render/Sprites/DrawPasses.h"

namespace brisk {
namespace {

/// A row of a matrix as a plane.
struct Plane {
  Vector3 normal;
  float offset = 0;

  float at(Vector3 point) const { return dot(normal, point) + offset; }
};

Plane rowOf(const Matrix4& matrix, std::size_t row) {
  return {{matrix.at(row, 0), matrix.at(row, 1), matrix.at(row, 2)}, matrix.at(row, 3)};
}

}  // namespace

float DrawView::pixelsPerUnitAt(Vector3 position) const {
  float depth = rowOf(viewProjection, 3).at(position);
  // With a vertical scale of 1.5, a screen 1000 pixels high and a depth of 10, this is 1.5 * 1000
  // / 2 / 10 = 75 pixels.
  return depth > 0 ? dot(rowOf(viewProjection, 1).normal, cameraUp) * screenSize.y / 2 / depth : 0;
}

bool DrawView::sees(Vector3 centre, float radius) const {
  Plane depth = rowOf(viewProjection, 3);
  for (std::size_t axis : {0U, 1U}) {
    Plane across = rowOf(viewProjection, axis);
    for (float side : {-1.f, 1.f}) {
      Plane edge{depth.normal + across.normal * side, depth.offset + across.offset * side};
      // The normal is not of unit length, so the radius is scaled by its length. Only the four
      // sides are tested, not the near and far planes.
      if (edge.at(centre) < -radius * edge.normal.magnitude()) return false;
    }
  }
  return true;
}

bool DrawView::isCoveredByUi(const Matrix4& transform, Rect localBounds) const {
  if (coveredByUi.empty()) return false;
  const Plane depth = rowOf(viewProjection, 3);
  constexpr float far = std::numeric_limits<float>::infinity();
  Vector2 min{far, far};
  Vector2 max{-far, -far};
  for (const Vector2 corner : {localBounds.min(), localBounds.max(), Vector2(localBounds.xMin(), localBounds.yMax()),
                               Vector2(localBounds.xMax(), localBounds.yMin())}) {
    const Vector3 world = transform.transformPoint(Vector3(corner));
    // Dividing by a negative w would mirror the corner to the wrong side of the screen.
    if (depth.at(world) <= 0) return false;
    const Vector3 clip = viewProjection.projectPoint(world);
    const Vector2 pixel = scale(Vector2(clip.x + 1, clip.y + 1) / 2, screenSize);
    min = componentMin(min, pixel);
    max = componentMax(max, pixel);
  }
  const Rect onScreen = Rect::fromMinMax(min, max);
  return std::ranges::any_of(coveredByUi, [&](const Rect& covered) { return covered.overlaps(onScreen); });
}

DrawListSource::~DrawListSource() { setDrawing(false); }

void DrawListSource::setDrawing(bool drawing) {
  static std::uint64_t lastSequence = 0;
  if (drawing == (_sequence != 0)) return;

  std::vector<DrawListSource*>& sources = DrawPasses::sources();
  if (drawing) {
    _slot = sources.size();
    sources.push_back(this);
  } else {
    // The last source fills the gap, so removal takes constant time but changes the list's order;
    // ties are therefore settled by _sequence, not by slot.
    sources[_slot] = sources.back();
    sources[_slot]->_slot = _slot;
    sources.pop_back();
  }
  _sequence = drawing ? ++lastSequence : 0;
}

}  // namespace brisk
