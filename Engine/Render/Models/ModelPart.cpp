/*
 * Validates one authored part and reports each broken rule through the given ContentCheck, looking
 * only at the part itself and not at the parts nested in it.
 */
#include "Engine/Render/Models/ModelPart.h"

#include <algorithm>

#include "Engine/Assets/ContentCheck.h"

namespace brisk {

void ModelPart::check(ContentCheck& check) const {
  // Each entry tells whether one kind of content is present, so counting the true ones rejects a
  // part with none as well as one with two.
  const std::array contents{shape != Shape::None, !parts.empty(), model != Handle<Model>()};
  check.require(std::count(contents.begin(), contents.end(), true) == 1, "a part needs one of shape, parts and model");
  check.require(std::min({size.x, size.y, size.z, scale}) > 0, "a part's size and scale must be above 0");
  // An unset optional is replaced by a value that passes, here and for sides and steps, so leaving
  // it out is no error.
  check.require(radius.value_or(0) >= 0, "a part's radius must not be negative");
  check.require(repeat.count >= 1 && repeat.count <= 1000, "a part repeats from 1 to 1000 times");
  check.require(sides.value_or(3) >= 3 && sides.value_or(3) <= 128, "a part has from 3 to 128 sides");
  check.require(steps.value_or(1) >= 1 && steps.value_or(1) <= 16, "a part has from 1 to 16 steps");
  if (shape == Shape::Extrusion) {
    check.require(points.size() >= 3, "an extrusion needs at least three points");
  } else if (shape == Shape::Lathe) {
    check.require(points.size() >= 2, "a lathe needs at least two points");
  } else {
    check.require(points.empty(), "only an extrusion and a lathe have points");
  }
}

}  // namespace brisk
