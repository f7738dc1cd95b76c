/*
 * Keeps a mesh's channels on the CPU and interleaves them into one vertex buffer for drawing. The
 * setters store their channel and mark the mesh as changed; `bind` uploads later, so several
 * changes before a draw cost one upload. Every index in the triangles names an existing position,
 * a rule that `setPositions` and `setTriangles` keep between them.
 */
#include "Engine/Render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace brisk {
namespace {

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Color color;
  Mesh::Finish finish;
};

constexpr std::array<GlAttribute, 5> vertexLayout{{
    {0, 3, GlAttribute::Type::Float, offsetof(Vertex, position)},
    {1, 3, GlAttribute::Type::Float, offsetof(Vertex, normal)},
    {2, 2, GlAttribute::Type::Float, offsetof(Vertex, uv)},
    {3, 4, GlAttribute::Type::Float, offsetof(Vertex, color)},
    {4, 4, GlAttribute::Type::UnitByte, offsetof(Vertex, finish)},
}};

template <class T>
T valueOr(const std::vector<T>& channel, size_t index, T fallback) {
  return index < channel.size() ? channel[index] : fallback;
}

}  // namespace

void Mesh::clear() { *this = Mesh(); }

void Mesh::setPositions(std::vector<Vector3> positions) {
  _positions = std::move(positions);
  // Fewer positions can leave old triangles pointing past the end; then all of them go, and have
  // to be set again.
  if (!hasVerticesFor(_triangles)) _triangles.clear();
  // Starts from the first position, so that the origin does not widen the bounds; without
  // positions they are empty at the origin.
  Vector3 min = valueOr(_positions, 0, {});
  Vector3 max = min;
  for (const Vector3 position : _positions) {
    min = componentMin(min, position);
    max = componentMax(max, position);
  }
  _bounds = Bounds::fromMinMax(min, max);
  _changed = true;
}

void Mesh::setNormals(std::vector<Vector3> normals) {
  _normals = std::move(normals);
  _changed = true;
}

void Mesh::setUvs(std::vector<Vector2> uvs) {
  _uvs = std::move(uvs);
  _changed = true;
}

void Mesh::setColors(std::vector<Color> colors) {
  _colors = std::move(colors);
  _changed = true;
}

void Mesh::setFinishes(std::vector<Finish> finishes) {
  _finishes = std::move(finishes);
  _changed = true;
}

void Mesh::setTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0 || !hasVerticesFor(triangles)) {
    throw std::invalid_argument("A mesh's triangles need three indices of existing vertices each");
  }
  _triangles = std::move(triangles);
  _changed = true;
}

void Mesh::recalculateNormals() {
  std::vector<Vector3> normals(_positions.size());
  for (size_t i = 0; i < _triangles.size(); i += 3) {
    const auto corners = std::span(_triangles).subspan(i, 3);
    const Vector3 origin = _positions[corners[0]];
    // The cross product is twice the triangle's area long, so larger triangles weigh more in the
    // sum.
    const Vector3 area = cross(_positions[corners[1]] - origin, _positions[corners[2]] - origin);
    for (const int corner : corners) normals[corner] += area;
  }
  // A vertex without triangles, or whose sum cancels out, has no direction to normalise and faces
  // up.
  for (Vector3& normal : normals) normal = normal == Vector3::zero() ? Vector3::up() : normal / normal.magnitude();
  setNormals(std::move(normals));
}

GlGeometry& Mesh::bind() const {
  // The geometry's `bind` stands first, so that it runs even when the mesh has changed.
  if (_geometry.bind() || _changed) upload();
  return _geometry;
}

bool Mesh::hasVerticesFor(std::span<const int> triangles) const {
  return std::all_of(triangles.begin(), triangles.end(),
                     [this](int index) { return index >= 0 && index < std::ssize(_positions); });
}

void Mesh::upload() const {
  std::vector<Vertex> vertices;
  vertices.reserve(_positions.size());
  // Only the vertices that are used, in the order of their use: a software rasteriser shades them in ranges.
  constexpr std::uint32_t unplaced = UINT32_MAX;
  // Where each position went in the buffer: triangles 5, 2, 7 and 7, 2, 9 give the indices 0, 1, 2
  // and 2, 1, 3.
  std::vector<std::uint32_t> places(_positions.size(), unplaced);
  std::vector<std::uint32_t> indices;
  indices.reserve(_triangles.size());
  for (const size_t i : _triangles) {
    if (places[i] == unplaced) {
      places[i] = static_cast<std::uint32_t>(vertices.size());
      vertices.push_back({_positions[i], valueOr(_normals, i, Vector3::up()), valueOr(_uvs, i, {}),
                          valueOr(_colors, i, Color::white()), valueOr(_finishes, i, {})});
    }
    indices.push_back(places[i]);
  }
  _geometry.setVertices<Vertex>(vertices, vertexLayout);
  _geometry.setIndices(indices);
  _changed = false;
}

}  // namespace brisk
