/*
 * Builds the sky as one mesh with its colours baked into the vertices: a gradient first, then
 * clouds as flat fans on the same sphere. `DomeBuilder` collects vertices and indices, and
 * `addVertex` turns heading and elevation into a direction and a colour. The clouds must follow
 * the gradient, since without depth later triangles cover earlier ones.
 */
#include "Engine/Render/Pipeline/SkyDome.h"

#include <algorithm>

#include "Engine/Core/Quaternion.h"

namespace brisk {
namespace {

/// Places on the dome are (heading, elevation) in degrees.
class DomeBuilder {
 public:
  explicit DomeBuilder(const SkyColors& colors) : _colors(colors) {}

  void addGradient() {
    constexpr std::array elevations{0.f, 1.5f, 4.f, 7.f, 11.f, 16.f, 24.f, 90.f};
    constexpr int sides = 24;
    for (int side = 0; side <= sides; ++side) {
      for (const float elevation : elevations) addVertex({360.f / sides * static_cast<float>(side), elevation}, 0);
    }
    constexpr int rows = elevations.size();
    for (int side = 0; side < sides; ++side) {
      // Vertices run up one column after another, so `at + rows` is the neighbour at the same
      // elevation. Stopping before the top row keeps the strip from joining the next column's
      // foot.
      for (int at = side * rows; at < (side + 1) * rows - 1; ++at) {
        _triangles.insert(_triangles.end(), {at, at + 1, at + rows, at + 1, at + rows + 1, at + rows});
      }
    }
  }

  /// A row of round puffs on a flat base.
  void addCloud(Vector2 base, float size, float facing) {
    constexpr std::array<Vector2, 4> offsetsAndRadii{{{-1.25f, 0.5f}, {-0.4f, 0.95f}, {0.6f, 0.7f}, {1.35f, 0.42f}}};
    for (const Vector2 puff : offsetsAndRadii) addPuff(base + Vector2(puff.x * size * facing, 0), puff.y * size);
  }

  // Moves the collected data out, so it must be the last call.
  Mesh build() {
    Mesh mesh;
    mesh.setPositions(std::move(_positions));
    mesh.setColors(std::move(_vertexColors));
    mesh.setTriangles(std::move(_triangles));
    return mesh;
  }

 private:
  // A fan from its first vertex, which works because a circle cut flat is still convex. The centre
  // lies 0.6 radii above the base, so the top reaches 1.6 radii and what would sink below is
  // pressed onto the base.
  void addPuff(Vector2 base, float radius) {
    constexpr int sides = 24;
    const int first = static_cast<int>(_positions.size());
    for (int side = 0; side < sides; ++side) {
      const float angle = 2 * math::pi * static_cast<float>(side) / sides;
      const float rise = std::max((std::sin(angle) + 0.6f) * radius, 0.f);
      addVertex(base + Vector2(std::cos(angle) * radius, rise), _colors.clouds.a * (0.8f + 0.07f * rise));
      if (side >= 2) _triangles.insert(_triangles.end(), {first, first + side - 1, first + side});
    }
  }

  void addVertex(Vector2 place, float cloudiness) {
    constexpr float hazeHeight = 24;
    // Used squared, which keeps the horizon colour low: at elevation 12 the haze is 0.5 and the
    // horizon's share 0.25.
    const float haze = 1 - math::clamp01(place.y / hazeHeight);
    _positions.push_back(Quaternion::euler(-place.y, place.x, 0) * Vector3::forward());
    _vertexColors.push_back(
        lerp(lerp(_colors.top, _colors.horizon, haze * haze), _colors.clouds, cloudiness).withAlpha(1));
  }

  SkyColors _colors;
  std::vector<Vector3> _positions;
  std::vector<Color> _vertexColors;
  std::vector<int> _triangles;
};

}  // namespace

Mesh makeSkyDome(const SkyColors& colors) {
  constexpr int cloudCount = 26;
  DomeBuilder dome(colors);
  dome.addGradient();
  for (int i = 0; colors.clouds.a > 0 && i < cloudCount; ++i) {
    // Steps of the golden ratio scatter evenly, and leave the game's random numbers alone.
    const float height = math::repeat(static_cast<float>(i) * 0.618f, 1);
    // For i = 2 the height is 0.236, which gives heading 27.7, elevation 7.5 and size 1.26.
    dome.addCloud({360.f / cloudCount * static_cast<float>(i), 4 + 15 * height}, 1 + 1.1f * height,
                  i % 3 == 0 ? -1 : 1);
  }
  return dome.build();
}

}  // namespace brisk
