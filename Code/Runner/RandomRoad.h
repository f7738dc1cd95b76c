#pragma once

#include "Code/Frame/RoadPoints.h"

namespace brisk::runner {

/// `pointCount` points that wander along +x over nearly `length`, then one long straight. No segment deviates from +x
/// by more than `maxBendAngle` degrees.
RoadPoints randomRoad(int pointCount, float length, float maxBendAngle);

}  // namespace brisk::runner
