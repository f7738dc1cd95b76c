#include "Engine/Render/Pipeline/MeshPasses.h"

#include <algorithm>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Pipeline/MeshPainter.h"

namespace brisk {
namespace {

/// Clears the road and whatever else lies flat on the ground.
constexpr float shadowLift = 0.025f;
/// The patch's half size over the caster's size: its soft margin straddles the caster's outline.
constexpr float shadowSpread = 0.68f;
/// The share of its true length that a shadow falls to the side; the full length would part it from its caster.
constexpr float shadowLean = 0.5f;

/// From -1 to 1 in x and z, and likewise in uv.
const Mesh& levelSquare() {
  static const Mesh square = [] {
    Mesh mesh;
    mesh.setPositions({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
    mesh.setUvs({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    mesh.setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
  }();
  return square;
}

Matrix4 levelPlacement(Vector3 centre, Vector2 firstAxis, Vector2 secondAxis) {
  return {
      {firstAxis.x, 0, firstAxis.y, 0, 0, 1, 0, 0, secondAxis.x, 0, secondAxis.y, 0, centre.x, centre.y, centre.z, 1}};
}

bool standsUpright(const Matrix4& toWorld) {
  const Vector3 up = toWorld.column(1);
  return up.y * up.y > 0.7f * up.sqrMagnitude();
}

}  // namespace

void MeshPasses::begin(const SceneView& view) {
  _view = view;
  _frustum = Frustum(view.viewProjection);
  _unsorted.clear();
  for (MeshQueue* queue : {&_opaque, &_ground, &_shadows, &_transparent}) queue->clear();
}

void MeshPasses::add(MeshStyle style, const MeshInstance& instance) {
  const Bounds bounds = transformed(style.mesh->bounds(), instance.toWorld);
  if (style.mesh->triangles().empty() || !_frustum.touches(bounds)) return;
  if (style.faces == Faces::Front && mirrors(instance.toWorld)) style.faces = Faces::Back;
  if (style.blend == Blend::Opaque) {
    _opaque.add(style, instance);
  } else {
    _unsorted.push_back({(bounds.center - _view.eye).sqrMagnitude(), style, instance});
  }
}

void MeshPasses::addShadow(const Bounds& caster, const Matrix4& toWorld) {
  const Lighting& lighting = _view.lighting;
  const Bounds box = transformed(caster, toWorld);
  if (box.max().y <= lighting.shadowHeight) return;

  const float gap = std::max(box.min().y - lighting.shadowHeight, 0.f);
  const float fall = std::min(box.center.y - lighting.shadowHeight, box.size.y) * shadowLean;
  Vector3 centre = box.center - lighting.towardSun * (fall / std::max(lighting.towardSun.y, 0.5f));
  centre.y = lighting.shadowHeight + shadowLift;
  const bool upright = standsUpright(toWorld);
  const Vector2 width = upright ? toWorld.column(0).xz() * caster.size.x : Vector2(box.size.x, 0);
  const Vector2 depth = upright ? toWorld.column(2).xz() * caster.size.z : Vector2(0, box.size.z);
  // Even a flat thing, such as a coin on its edge, needs a shadow that can be seen.
  const float narrowest = 0.3f * std::min(box.size.y, std::max(width.magnitude(), depth.magnitude()));
  const auto spread = [&](Vector2 axis) {
    return axis.normalized() * std::max(axis.magnitude() * shadowSpread, narrowest);
  };

  const MeshInstance patch{.toWorld = levelPlacement(centre, spread(width), spread(depth)),
                           .mainPaint = lighting.shadow.withAlpha(lighting.shadow.a / (1 + 0.4f * gap))};
  if (!_frustum.touches(transformed(levelSquare().bounds(), patch.toWorld))) return;
  _shadows.append({.mesh = &levelSquare(), .shading = Shading::Shadow, .blend = Blend::Multiply, .faces = Faces::Both},
                  patch);
}

void MeshPasses::addGround(MeshStyle style, MeshInstance instance, float height, float reach) {
  style.mesh = &levelSquare();
  instance.toWorld = levelPlacement({_view.eye.x, height, _view.eye.z}, {reach, 0}, {0, reach});
  _ground.append(style, instance);
}

void MeshPasses::sort() {
  std::stable_sort(_unsorted.begin(), _unsorted.end(),
                   [](const Transparent& a, const Transparent& b) { return a.squaredDistance > b.squaredDistance; });
  for (const Transparent& entry : _unsorted) _transparent.append(entry.style, entry.instance);
}

void MeshPasses::paint(MeshPainter& painter) const {
  for (const MeshQueue* queue : {&_opaque, &_ground, &_shadows, &_transparent}) painter.paint(*queue, _view);
}

}  // namespace brisk
