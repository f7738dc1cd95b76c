#include "Code/Frame/Roadside.h"

#include <fmt/core.h>

#include "Code/Frame/DataFromGameData.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models/Model.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// As far as the road's own surface goes on beyond its ends.
constexpr float runOut = 50;
/// Keeps the colour of one edge of the repeating texture from bleeding into the other.
constexpr float textureInset = 0.02F;
/// The rows of scenery that a roadside lays out at once, two clumps each, in the frame that starts the scene: each
/// costs that frame some 0.1 ms, and this many add about a millisecond to what the shipped roadsides cost.
constexpr int mostSceneryRows = 32;

/// Goes straight on beyond the ends.
RoadPoints::Position positionAt(const RoadPoints& road, float distance) {
  const float onRoad = math::clamp(distance, 0.F, road.totalRoadLength());
  RoadPoints::Position position = *road.getPositionOnRoadLine(onRoad, 0);
  position.point += position.direction * (distance - onRoad);
  return position;
}

struct CrossSection {
  Vector2 centre;
  /// Longer than 1 in a corner, where it is the mitre.
  Vector2 normal;
  float distance = 0;
};

std::vector<CrossSection> crossSectionsOf(const RoadPoints& road) {
  const auto& entries = road.roadPoints().items();
  std::vector<CrossSection> sections{{positionAt(road, -runOut).point, entries.front().normal, -runOut}};
  for (std::size_t i = 1; i + 1 < entries.size(); ++i) {
    const Vector2 halfway = (entries[i].normal + entries[i + 1].normal).normalized();
    sections.push_back({entries[i].position, halfway / dot(halfway, entries[i].normal), entries[i].distance});
  }
  const float end = road.totalRoadLength() + runOut;
  sections.push_back({positionAt(road, end).point, entries.back().normal, end});
  return sections;
}

}  // namespace

REGISTER_KIND(Component, Roadside);

void Roadside::line(const RoadPoints& road, const DataFromGameData& dfg) {
  buildShoulders(road);
  _seed = Random::generator().nextBits();
  const auto addClump = [this] { return SceneObject::create("Scenery", sceneObject())->addComponent<MeshRenderer>(); };
  const int rowCount = math::ceilToInt((_rangeBehind + _rangeAhead) / _scenerySpacing);
  for (int i = 0; i < rowCount; ++i) _rows.push_back({std::nullopt, {addClump()}, {addClump()}, std::nullopt});
  dfg.traveledRx.subscribe(dfg.tracker,
                           [self = Handle(this), road](float traveled) { self->showAround(traveled, road); });
}

void Roadside::buildShoulders(const RoadPoints& road) const {
  const std::vector<CrossSection> sections = crossSectionsOf(road);
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  for (const float side : {1.F, -1.F}) {
    const auto addEdge = [&](const CrossSection& section, bool isOuter) {
      const float offset = side * (isOuter ? _shoulderOuter : _shoulderInner);
      positions.push_back(Exts::withY(section.centre + section.normal * offset, 0));
      uvs.emplace_back(isOuter ? 1 - textureInset : textureInset, section.distance / _shoulderRepeat);
    };
    for (const CrossSection& section : sections) {
      const int left = static_cast<int>(positions.size());
      addEdge(section, side > 0);
      addEdge(section, side < 0);
      if (&section == &sections.front()) continue;
      triangles.insert(triangles.end(), {left - 2, left, left + 1, left + 1, left - 1, left - 2});
    }
  }
  const auto mesh = std::make_shared<Mesh>();
  mesh->setPositions(std::move(positions));
  mesh->setUvs(std::move(uvs));
  mesh->setTriangles(std::move(triangles));
  _shoulders->setMesh(mesh);
}

void Roadside::showAround(float traveled, const RoadPoints& road) {
  const int count = static_cast<int>(_rows.size());
  const int first = math::ceilToInt((traveled - _rangeBehind) / _scenerySpacing);
  for (int index = first; index < first + count; ++index) {
    Row& row = _rows[static_cast<std::size_t>((index % count + count) % count)];
    if (row.index != index) place(row, index, road);
    grow(row, static_cast<float>(index) * _scenerySpacing - traveled);
  }
}

void Roadside::grow(Row& row, float distanceAhead) const {
  const float growth = _growDistance > 0 ? math::clamp((_rangeAhead - distanceAhead) / _growDistance, 0.F, 1.F) : 1;
  if (row.growth == growth) return;
  row.growth = growth;
  for (const Clump& clump : {row.left, row.right}) {
    clump.renderer->owner().setLocalScale(Vector3::one() * (clump.fullScale * growth));
  }
}

void Roadside::place(Row& row, int index, const RoadPoints& road) const {
  row.index = index;
  row.growth.reset();
  // Seeded by the place, so that a stretch looks the same when a revive comes back to it.
  RandomGenerator random(_seed + static_cast<std::uint64_t>(index));
  for (const float side : {1.F, -1.F}) {
    const auto position = positionAt(road, (static_cast<float>(index) + random.range(-0.2F, 0.2F)) * _scenerySpacing);
    Clump& clump = side > 0 ? row.left : row.right;
    clump.renderer->setModel(_scenery[static_cast<std::size_t>(random.range(0, static_cast<int>(_scenery.size())))]);
    clump.fullScale = random.range(0.85F, 1.15F);
    clump.renderer->owner().setLocalPosition(
        Exts::withY(position.point + position.normal * (side * _sceneryOffset), 0));
    clump.renderer->owner().setLocalRotation(Quaternion::lookRotation(Exts::withY(position.direction * -side, 0)));
  }
}

void Roadside::check(ContentCheck& check) const {
  // Below the kind's least spacing is the marker's to refuse.
  if (_scenerySpacing < quantities::Spacing::least) return;
  const float range = _rangeBehind + _rangeAhead;
  if (const int rows = math::ceilToInt(range / _scenerySpacing); rows > mostSceneryRows) {
    check.failField("_scenerySpacing",
                    fmt::format("{:g} lays out {} rows in a range of {:g} units", _scenerySpacing, rows, range),
                    fmt::format("{} rows at most: {:g} units or more", mostSceneryRows, range / mostSceneryRows));
  }
}

}  // namespace brisk
