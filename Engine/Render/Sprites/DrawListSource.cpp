#include "Engine/Render/Sprites/DrawListSource.h"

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
  return depth > 0 ? dot(rowOf(viewProjection, 1).normal, cameraUp) * screenSize.y / 2 / depth : 0;
}

bool DrawView::sees(Vector3 centre, float radius) const {
  Plane depth = rowOf(viewProjection, 3);
  for (std::size_t axis : {0U, 1U}) {
    Plane across = rowOf(viewProjection, axis);
    for (float side : {-1.f, 1.f}) {
      Plane edge{depth.normal + across.normal * side, depth.offset + across.offset * side};
      if (edge.at(centre) < -radius * edge.normal.magnitude()) return false;
    }
  }
  return true;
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
    sources[_slot] = sources.back();
    sources[_slot]->_slot = _slot;
    sources.pop_back();
  }
  _sequence = drawing ? ++lastSequence : 0;
}

}  // namespace brisk
