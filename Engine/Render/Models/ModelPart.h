#pragma once

#include <optional>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Vector3.h"

namespace brisk {

class Model;

/// One entry of a model: a primitive, a group of further parts, or another model.
struct ModelPart {
  enum class Shape { None, Plane, Box, Wedge, Extrusion, Sphere, Cylinder, Cone, Capsule, Torus, Lathe };
  enum class Paint { None, Main, Trim };
  enum class Mirror { None, X, Y, Z, XZ };

  /// Each copy is the one before it, turned about the parent's origin and then moved.
  struct Repeat {
    int count = 1;
    Vector3 step;
    Vector3 turn;
    AUTHORED_FIELDS(count, step, turn);
  };

  Shape shape = Shape::None;
  std::vector<ModelPart> parts;
  Handle<Model> model;

  Vector3 at;
  Vector3 rotate;
  float scale = 1;
  /// Of a primitive; stretches a group or a model.
  Vector3 size{1, 1, 1};
  Mirror mirror = Mirror::None;
  Repeat repeat;

  /// Of edges; by default a share of the shortest side.
  std::optional<float> radius;
  /// Facets around a round shape, and across a rounded edge; by default they follow from the size.
  std::optional<int> sides;
  std::optional<int> steps;
  /// The top's scale and shift in x and z.
  Vector2 taper{1, 1};
  Vector2 lean;
  /// The outline of an extrusion, or the profile of a lathe.
  std::vector<Vector2> points;

  /// These four pass from a group to the parts that do not set them. On a model, `color` fills its main paint.
  std::optional<Color> color;
  std::optional<Paint> paint;
  std::optional<float> gloss;
  std::optional<float> glow;
  /// Blended in toward the primitive's top.
  std::optional<Color> topColor;

  void check(ContentCheck& check) const;
  AUTHORED_FIELDS(shape, parts, mayBeUnset(model), at, rotate, scale, size, mirror, repeat, radius, sides, steps, taper,
                  lean, points, color, paint, gloss, glow, topColor);
};

}  // namespace brisk
