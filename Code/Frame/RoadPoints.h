#pragma once

#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

/// The road's centre line on the ground plane, where (x, y) stands for the world's x and z.
class RoadPoints {
 public:
  /// The normal and direction are those of the segment that ends here; the first entry has the first segment's.
  struct Entry {
    Vector2 position;
    /// Along the road from its first point.
    float distance = 0;
    /// A quarter turn to the left of the direction. Both are zero on a segment without length.
    Vector2 normal;
    Vector2 direction;
  };

  struct Position {
    Vector2 point;
    Vector2 normal;
    Vector2 direction;
  };

  /// Throws `std::out_of_range` for an empty list. A single point makes a road without any position.
  explicit RoadPoints(const ReadOnlyList<Vector2>& points);

  const ReadOnlyList<Entry>& roadPoints() const { return _roadPoints; }
  float totalRoadLength() const { return _totalRoadLength; }

  /// Moved by `xOffset` toward the normal. None before the start and past the end; a corner belongs to the segment
  /// before it.
  Option<Position> getPositionOnRoadLine(float distanceTraveled, float xOffset) const;

 private:
  ReadOnlyList<Entry> _roadPoints;
  float _totalRoadLength = 0;
};

}  // namespace brisk
