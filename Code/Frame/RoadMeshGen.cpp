#include "Code/Frame/RoadMeshGen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Code/Frame/RoadPoints.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Functional/Exts/Hierarchy.h"
#include "Code/Lib/Kit/BezierCurve.h"
#include "Engine/Assets/Register.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"

namespace brisk {
namespace {

/// The length of the run-in and of the run-out.
constexpr float runLength = 50;
/// What a strip leaves free for a corner, beyond half the road's width.
constexpr float cornerMargin = 0.5F;
constexpr float cornerSampleInterval = 0.05F;
/// How far from a corner its two edges may meet.
constexpr float edgeReach = 100;
/// Tilts two edges against each other, so that they also cross where the road is straight.
constexpr Vector2 edgeTilt{0.5F, 0.5F};

/// The road's points, after one that starts the run-in and before two that give the run-out its end and direction.
std::vector<Vector2> withRunInAndOut(const ReadOnlyList<RoadPoints::Entry>& entries) {
  const Vector2 first = entries[0].position;
  std::vector<Vector2> points{first + (first - entries[1].position).normalized() * runLength};
  for (const auto& entry : entries) points.push_back(entry.position);
  const Vector2 last = points.back();
  const Vector2 onward = (last - points[points.size() - 2]).normalized();
  points.push_back(last + onward * runLength);
  points.push_back(last + onward * (runLength + 1));
  return points;
}

/// Builds the pieces one after the other, so that the texture runs on through them.
class PieceBuilder {
 public:
  PieceBuilder(float y, float width) : _y(y), _halfWidth(width * 0.5F), _inset(_halfWidth + cornerMargin) {}

  /// The strip from `start` to `corner`, and the joint that turns it toward `next`.
  std::shared_ptr<Mesh> build(Vector2 start, Vector2 corner, Vector2 next) {
    addStrip(start, corner);
    addJoint({corner, (corner - start).normalized(), (next - corner).normalized()});

    auto mesh = std::make_shared<Mesh>();
    mesh->setColors(std::vector<Color>(_positions.size(), Color::white()));
    mesh->setPositions(std::exchange(_positions, {}));
    mesh->setUvs(std::exchange(_uvs, {}));
    mesh->setTriangles(std::exchange(_triangles, {}));
    mesh->recalculateNormals();
    return mesh;
  }

 private:
  struct Turn {
    Vector2 corner;
    Vector2 in;
    Vector2 out;
  };

  int vertexCount() const { return static_cast<int>(_positions.size()); }

  void addVertex(Vector2 point, float u, float v) {
    _positions.emplace_back(point.x, _y, point.y);
    _uvs.emplace_back(u, v);
  }

  void addStrip(Vector2 start, Vector2 end) {
    const Vector2 direction = (end - start).normalized();
    const Vector2 side = direction.perpendicular() * _halfWidth;
    const Vector2 from = start + direction * _inset;
    const Vector2 to = end - direction * _inset;
    const float vEnd = _v + (end - start).magnitude() / _halfWidth;
    addVertex(from + side, 0, _v);
    addVertex(to + side, 0, vEnd);
    addVertex(to - side, 1, vEnd);
    addVertex(from - side, 1, _v);
    _triangles = {0, 1, 2, 2, 3, 0};
    _v = vEnd;
  }

  /// `sign` is 1 for the normal's side and -1 for the other.
  std::vector<Vector2> edgeAround(const Turn& turn, float sign) const {
    const Vector2 before = turn.corner + turn.in.perpendicular() * (sign * _halfWidth);
    const Vector2 after = turn.corner + turn.out.perpendicular() * (sign * _halfWidth);
    const auto crossing =
        Exts::getLineSegmentsIntersection(before - turn.in * edgeReach + edgeTilt, before + turn.in * edgeReach,
                                          after - turn.out * edgeReach, after + turn.out * edgeReach + edgeTilt);
    std::vector<Vector2> controls{before - turn.in * _inset, crossing.getOrElse(before), after + turn.out * _inset};
    return BezierCurve::pointList2(controls, cornerSampleInterval);
  }

  /// A fan around the joint's middle, up one edge and back down the other.
  void addJoint(const Turn& turn) {
    const std::vector<Vector2> up = edgeAround(turn, 1);
    std::vector<Vector2> down = edgeAround(turn, -1);
    std::reverse(down.begin(), down.end());

    const int first = vertexCount();
    const auto share = [&](std::size_t i) { return static_cast<float>(i) / static_cast<float>(up.size() - 1); };
    for (std::size_t i = 0; i < up.size(); ++i) addVertex(up[i], 1, _v + _halfWidth * share(i) * 2);
    for (std::size_t i = 0; i < down.size(); ++i) addVertex(down[i], 0, _v + _halfWidth * (1 - share(i)) * 2);
    const int centre = vertexCount();
    addVertex((down[down.size() / 2] + up[up.size() / 2]) * 0.5F, 0.5F, _v + _halfWidth);

    for (int i = first; i < centre; ++i)
      _triangles.insert(_triangles.end(), {i, i + 1 < centre ? i + 1 : first, centre});
    _v += 2 * _halfWidth;
  }

  float _y;
  float _halfWidth;
  float _inset;
  /// The texture coordinate along the road.
  float _v = 0;
  std::vector<Vector3> _positions;
  std::vector<Vector2> _uvs;
  std::vector<int> _triangles;
};

}  // namespace

REGISTER_KIND(Component, RoadMeshGen);

void RoadMeshGen::setup(Handle<Sprite> texture, float y, float width, const RoadPoints& points) {
  const std::vector<Vector2> line = withRunInAndOut(points.roadPoints());
  clear();
  const auto material = _roadMaterial->copy();
  material->setMainTexture(texture);

  PieceBuilder builder(y, width);
  for (std::size_t i = 0; i + 2 < line.size(); ++i) {
    const auto mesh = builder.build(line[i], line[i + 1], line[i + 2]);
    const auto piece = SceneObject::create("RoadPiece", _meshParent);
    const auto renderer = piece->addComponent<MeshRenderer>();
    renderer->setMesh(mesh);
    renderer->setSharedMaterial(material);
    piece->addComponent<MeshCollider>()->setSharedMesh(mesh);
  }
}

void RoadMeshGen::clear() { Exts::clearChildren(_meshParent); }

void RoadMeshGen::test(Handle<Sprite> texture) {
  constexpr float height = 20;
  constexpr float width = 3;
  setup(texture, height, width, RoadPoints({{0, 0}, {0, 10}, {10, 10}, {20, 20}, {20, 40}, {50, 40}}));
}

}  // namespace brisk
