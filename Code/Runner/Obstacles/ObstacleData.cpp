/*
 * Hashes the template and the fixed placement; obstacles differing only in randomness or effects
 * share a number.
 */
#include "Code/Runner/Obstacles/ObstacleData.h"

#include "Engine/Core/Hash.h"

namespace brisk::runner {

std::uint32_t ObstacleData::hashCode() const {
  return static_cast<std::uint32_t>(hashOf(_template, _offsetForwards, _offsetSideways, _scale, _rotation));
}

}  // namespace brisk::runner
