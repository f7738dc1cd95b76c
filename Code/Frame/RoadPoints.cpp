/*
 * Turns the points into entries with running distances, which the lookup searches for the segment
 * that holds a distance and interpolates along.
 */
#include "Code/Frame/RoadPoints.h"

#include <vector>

#include "Code/Lib/Functional/Exts/Numbers.h"

namespace brisk {

RoadPoints::RoadPoints(const ReadOnlyList<Vector2>& points) {
  std::vector<Entry> entries;
  Vector2 previous = points[0];
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 segment = points[i] - previous;
    const Vector2 direction = segment.normalized();
    // Waits for the first segment to supply the direction, so a single point leaves the list
    // empty.
    if (entries.empty()) entries.push_back({previous, 0, direction.perpendicular(), direction});
    _totalRoadLength += segment.magnitude();
    entries.push_back({points[i], _totalRoadLength, direction.perpendicular(), direction});
    previous = points[i];
  }
  _roadPoints = std::move(entries);
}

Option<RoadPoints::Position> RoadPoints::getPositionOnRoadLine(float distanceTraveled, float xOffset) const {
  for (std::size_t i = 1; i < _roadPoints.size(); ++i) {
    const Entry& from = _roadPoints[i - 1];
    const Entry& to = _roadPoints[i];
    if (from.distance <= distanceTraveled && distanceTraveled <= to.distance) {
      // On the points (0, 0), (0, 10), (10, 10), distance 15 with offset 2 is halfway along the
      // second segment, at (5, 12).
      const Vector2 onLine = Exts::remap(distanceTraveled, from.distance, to.distance, from.position, to.position);
      return Some::a(Position{onLine + to.normal * xOffset, to.normal, to.direction});
    }
  }
  return None;
}

}  // namespace brisk
