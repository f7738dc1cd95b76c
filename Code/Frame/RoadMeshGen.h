#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Material;
class RoadPoints;
class Sprite;

/// Builds the road's visible and solid surface: a strip and a rounded corner for each point, with a run-in before the
/// start and a run-out after the end.
class RoadMeshGen : public Component {
 public:
  /// Replaces the surface. The texture spans the width, and repeats after every half width along the road.
  /// Throws `std::out_of_range` for a road of fewer than two points.
  void setup(Handle<Sprite> texture, float y, float width, const RoadPoints& points);
  void clear();
  /// Builds a sample road in the air, for trying out a texture.
  void test(Handle<Sprite> texture);

 private:
  Handle<Material> _roadMaterial;
  Handle<SceneObject> _meshParent;
  AUTHORED_FIELDS(_roadMaterial, _meshParent);
};

}  // namespace brisk
