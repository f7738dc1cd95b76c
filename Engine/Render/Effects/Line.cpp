/*
 * Gives the ribbon drawing its points, taken through the object's transform unless they are
 * already in the world.
 */
#include "Engine/Render/Effects/Line.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, Line);

std::vector<Vector3> Line::path() const {
  std::vector<Vector3> points = _positions;
  if (_space == EffectSpace::World) return points;
  for (Vector3& point : points) point = owner().transformPoint(point);
  return points;
}

}  // namespace brisk
