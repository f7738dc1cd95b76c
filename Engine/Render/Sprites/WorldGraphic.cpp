#include "Engine/Render/Sprites/WorldGraphic.h"

#include <algorithm>

#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

void setColumn(Matrix4& matrix, std::size_t column, Vector3 axis) {
  matrix.at(0, column) = axis.x;
  matrix.at(1, column) = axis.y;
  matrix.at(2, column) = axis.z;
}

/// Of the distance within which a graphic can be read.
constexpr float fadingShare = 0.2f;

}  // namespace

DrawPlacement WorldGraphic::drawPlacement() const {
  return {_onTop ? DrawPass::OverWorld : DrawPass::World, _order, owner().position()};
}

void WorldGraphic::draw(DrawList& list, const DrawView& view) {
  Matrix4 transform = owner().localToWorld();
  Vector2 stretch{transform.column(0).magnitude(), transform.column(1).magnitude()};
  if (_faceCamera) {
    setColumn(transform, 0, view.cameraRight * stretch.x);
    setColumn(transform, 1, view.cameraUp * stretch.y);
  }

  Rect bounds = localBounds();
  Vector3 centre = transform.transformPoint(Vector3(bounds.center()));
  if (!view.sees(centre, scale(bounds.size(), stretch).magnitude() / 2)) return;
  if (view.isCoveredByUi(transform, shownBounds())) return;
  _readability =
      _readableWithin > 0
          ? math::clamp01((_readableWithin - distance(centre, view.cameraPosition)) / (_readableWithin * fadingShare))
          : 1;
  if (_readability <= 0) return;

  list.setTransform(transform);
  drawFlat(list, view.pixelsPerUnitAt(centre) * std::max(stretch.x, stretch.y));
}

}  // namespace brisk
