/*
 * Draws a band as a chain of quads through the points that `path` returns. `draw` drops points
 * that nearly coincide, adds one where the fade begins, then joins the two edges at each point to
 * those at the point before. Width, colour and texture follow the distance covered as a share of
 * the whole, so uneven spacing of the points does not distort them.
 */
#include "Engine/Render/Effects/Ribbon.h"

#include <algorithm>

#include "Engine/Render/Material.h"
#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

// In world units. Points closer than this count as one.
constexpr float shortestSegment = 0.001f;

float lengthOf(const std::vector<Vector3>& points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
  return length;
}

/// Colours blend between points, so a fade needs one where it begins.
void splitAt(std::vector<Vector3>& points, float fromStart) {
  // Needs at least one point. With segments of 1 and 2, a `fromStart` of 2.25 passes the first and
  // splits the second at 1.25. A split too near an existing point is left out, as when there is no
  // fade.
  for (auto next = points.begin() + 1; next != points.end(); ++next) {
    const float segment = distance(next[-1], *next);
    if (fromStart > shortestSegment && fromStart < segment - shortestSegment) {
      points.insert(next, moveTowards(next[-1], *next, fromStart));
      return;
    }
    fromStart -= segment;
  }
}

// Adds the unit directions of the segments before and after, so a corner gets the direction
// halfway between them however long each is. At either end the point stands in for its missing
// neighbour, and one segment decides.
Vector3 directionAt(const std::vector<Vector3>& points, std::size_t index) {
  const Vector3 before = points[index == 0 ? 0 : index - 1];
  const Vector3 after = points[std::min(index + 1, points.size() - 1)];
  return (points[index] - before).normalized() + (after - points[index]).normalized();
}

}  // namespace

void Ribbon::setSharedMaterial(Handle<Material> material) {
  _material = material;
  // Shares ownership if the material is held by a shared pointer; otherwise this is null and only
  // the handle remains.
  _heldMaterial = material ? material->weak_from_this().lock() : nullptr;
}

void Ribbon::setSharedMaterial(const std::shared_ptr<Material>& material) {
  setSharedMaterial(Handle<Material>(material.get()));
}

DrawPlacement Ribbon::drawPlacement() const { return {DrawPass::World, _order, owner().position()}; }

void Ribbon::draw(DrawList& list, const DrawView& view) {
  std::vector<Vector3> points = path();
  const auto coincide = [](Vector3 a, Vector3 b) { return distance(a, b) < shortestSegment; };
  points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
  // A single point has no length, and `along` divides by it.
  if (points.size() < 2) return;

  const Texture* texture = _material ? _material->mainTexture().get() : nullptr;
  const Color tint = _material ? _material->color() : Color::white();
  const float length = lengthOf(points);
  // The new point lies on its segment, so `length` still holds.
  splitAt(points, length * (1 - _fade));
  if (_material && _material->shader() == Shader::Additive) list.setBlend(DrawBlend::Additive);

  float covered = 0;
  DrawVertex lastLeft;
  DrawVertex lastRight;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) covered += distance(points[i - 1], points[i]);
    const float along = covered / length;
    // Facing the camera is worked out afresh at each point, so a long band twists to show its
    // width all along.
    const Vector3 normal = _facing == EffectFacing::Ground ? Vector3::up() : view.cameraPosition - points[i];
    const Vector3 side =
        cross(normal, directionAt(points, i)).normalized() * (math::lerp(_startWidth, _endWidth, along) / 2);
    Color color = lerp(_startColor, _endColor, along) * tint;
    // With a fade of 0.25, alpha is whole up to 0.75 of the length, half at 0.875 and 0 at the
    // end.
    color.a *= 1 - math::inverseLerp(1 - _fade, 1, along);

    const DrawVertex left{points[i] - side, {along * _textureScale.x, _textureScale.y}, color};
    const DrawVertex right{points[i] + side, {along * _textureScale.x, 0}, color};
    if (i > 0) list.addQuad(texture, lastLeft, left, right, lastRight);
    lastLeft = left;
    lastRight = right;
  }
}

}  // namespace brisk
