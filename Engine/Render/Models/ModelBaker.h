#pragma once

#include <vector>

#include "Engine/Render/Mesh.h"

namespace brisk {

class Model;

struct BakedModel {
  Mesh mesh;
  /// A box for each shadow: the model's own, or those of the models in it.
  std::vector<Bounds> shadowCasters;
};

/// Turns a model's parts into one mesh with coloured vertices.
BakedModel bake(const Model& model);

}  // namespace brisk
