/*
 * Finds the closest segment of the road by projecting the point onto each in turn, then measures
 * distance and offset from that segment.
 */
#include "Code/Frame/RoadCoordinates.h"

#include "Code/Frame/RoadPoints.h"
#include "Code/Lib/Functional/Exts/Geometry.h"

namespace brisk {

RoadCoordinates RoadCoordinates::of(Vector3 point, const RoadPoints& road) {
  const auto& entries = road.roadPoints().items();
  RoadCoordinates nearest;
  nearest.point = point;
  float nearestGap = math::infinity;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const RoadPoints::Entry& start = entries[i - 1];
    const RoadPoints::Entry& end = entries[i];
    const Vector2 fromStart = point.xz() - start.position;
    // Clamped to the segment, so a point 5 short of the road's start gets distance 0, not -5.
    const float along = math::clamp(dot(fromStart, end.direction), 0.F, end.distance - start.distance);
    const float gap = (fromStart - end.direction * along).sqrMagnitude();
    // A tie, as at a corner, keeps the earlier segment.
    if (gap >= nearestGap) continue;
    nearestGap = gap;
    nearest = {point, start.distance + along, dot(fromStart, end.normal), Exts::withY(end.normal, 0)};
  }
  return nearest;
}

}  // namespace brisk
