/*
 * Makes triangle indices from a vertex count or from positions, by fixed rules that keep no state.
 * Fewer than three vertices give no triangles.
 */
#include "Code/Lib/Kit/Meshes/TriangulationRules.h"

#include <algorithm>
#include <cmath>

namespace brisk::TriangulationRules {

std::vector<int> convexHull(std::span<const VertexData> vertices) {
  Vector3 sum;
  for (const VertexData& vertex : vertices) sum += vertex.position;
  const Vector3 center = sum / static_cast<float>(vertices.size());

  std::vector<std::pair<float, int>> byAngle;
  for (const VertexData& vertex : vertices) {
    // Only x and z count, so height has no effect on the order.
    const Vector3 direction = (vertex.position - center).normalized();
    byAngle.emplace_back(std::atan2(direction.z, direction.x), static_cast<int>(byAngle.size()));
  }
  std::stable_sort(byAngle.begin(), byAngle.end());

  std::vector<int> triangles = fan(static_cast<int>(vertices.size()));
  // The fan is made over sorted places, which are here turned into vertex indices. If sorting
  // gives the order 1, 2, 0, 3, the fan 0 1 2, 0 2 3 becomes 1 2 0, 1 0 3.
  for (int& corner : triangles) corner = byAngle[static_cast<std::size_t>(corner)].second;
  return triangles;
}

std::vector<int> grid(int count) {
  // A count of 10 gives rows of 3, so three rows with four cells, and vertex 9 stays unused.
  const int width = std::max(1, math::roundToInt(std::sqrt(count)));
  std::vector<int> triangles;
  for (int row = 0; row < count / width - 1; ++row) {
    for (int column = 0; column < width - 1; ++column) {
      const int a = row * width + column;
      triangles.insert(triangles.end(), {a, a + 1, a + width, a + 1, a + width + 1, a + width});
    }
  }
  return triangles;
}

std::vector<int> fan(int count) {
  std::vector<int> triangles;
  for (int i = 1; i < count - 1; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
  return triangles;
}

std::vector<int> strip(int count) {
  std::vector<int> triangles;
  for (int i = 0; i < count - 2; ++i) {
    // Every second triangle swaps its last two corners so that all face the same way: 0 1 2, then
    // 1 3 2.
    const int odd = i % 2;
    triangles.insert(triangles.end(), {i, i + 1 + odd, i + 2 - odd});
  }
  return triangles;
}

}  // namespace brisk::TriangulationRules
