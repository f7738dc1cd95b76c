/*
 * Places a flat graphic in the scene or on the screen and leaves it out when it is out of view,
 * covered by the UI or too far to read. What remains goes to the derived class's `drawFlat`, after
 * the list's transform and the readability are set, since `shownColor` uses the latter.
 */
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
  // `_onScreen` wins when both flags are set.
  const DrawPass pass = _onScreen ? DrawPass::Overlay : _onTop ? DrawPass::OverWorld : DrawPass::World;
  return {pass, _order, owner().position()};
}

void WorldGraphic::draw(DrawList& list, const DrawView& view) {
  Matrix4 transform = owner().localToWorld();
  // The object's scale along x and y, taken before the columns are overwritten, so that facing the
  // camera changes only the rotation.
  Vector2 stretch{transform.column(0).magnitude(), transform.column(1).magnitude()};
  if (_faceCamera) {
    setColumn(transform, 0, view.cameraRight * stretch.x);
    setColumn(transform, 1, view.cameraUp * stretch.y);
  }

  Rect bounds = localBounds();
  Vector3 centre = transform.transformPoint(Vector3(bounds.center()));
  if (!view.sees(centre, scale(bounds.size(), stretch).magnitude() / 2)) return;
  if (view.isCoveredByUi(transform, shownBounds())) return;
  // With 50 as the limit, the graphic is opaque up to a distance of 40, half faded at 45 and gone
  // at 50.
  _readability =
      _readableWithin > 0
          ? math::clamp01((_readableWithin - distance(centre, view.cameraPosition)) / (_readableWithin * fadingShare))
          : 1;
  if (_readability <= 0) return;

  const float pixelsPerUnit = view.pixelsPerUnitAt(centre);
  if (_onScreen) {
    // Where the screen layer has it, in pixels: the same place and size as in the scene, as seen face on.
    if (pixelsPerUnit <= 0) return;
    // Projects the object's origin rather than the centre of the bounds, because `drawFlat` draws
    // relative to the origin. The range from -1 to 1 becomes 0 to the screen's size.
    const Vector3 clip = view.viewProjection.projectPoint(transform.translation());
    const Vector2 pixel = scale(Vector2(clip.x + 1, clip.y + 1) / 2, view.screenSize);
    transform =
        Matrix4::trs(Vector3(pixel), Quaternion::identity(), {stretch.x * pixelsPerUnit, stretch.y * pixelsPerUnit, 1});
  }
  list.setTransform(transform);
  // The larger stretch counts, so that neither axis is given too low a density.
  drawFlat(list, pixelsPerUnit * std::max(stretch.x, stretch.y));
}

}  // namespace brisk
