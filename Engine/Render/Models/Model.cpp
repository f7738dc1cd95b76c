/*
 * Bakes a model when its mesh or shadow boxes are first asked for and keeps both, so that its
 * renderers share one mesh.
 */
#include "Engine/Render/Models/Model.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Render/Models/ModelBaker.h"

namespace brisk {
namespace {

// Goes depth first through nested parts and models. `visited` has each model searched once, which
// also ends the search in a loop that `sought` is not part of.
bool includes(const std::vector<ModelPart>& parts, const Model& sought, std::vector<const Model*>& visited) {
  return std::any_of(parts.begin(), parts.end(), [&](const ModelPart& part) {
    const Model* inner = part.model.get();
    if (inner == nullptr) return includes(part.parts, sought, visited);
    if (inner == &sought) return true;
    if (std::find(visited.begin(), visited.end(), inner) != visited.end()) return false;
    visited.push_back(inner);
    return includes(inner->parts(), sought, visited);
  });
}

}  // namespace

REGISTER_KIND(Asset, Model);

const std::shared_ptr<Mesh>& Model::mesh() const {
  bakeIfNeeded();
  return _mesh;
}

std::span<const Bounds> Model::shadowCasters() const {
  bakeIfNeeded();
  return _shadowCasters;
}

void Model::check(ContentCheck& check) const {
  std::vector<const Model*> visited;
  // Baking follows nested models down and would not end on such a loop.
  check.require(!includes(_parts, *this, visited), "the model includes itself");
}

void Model::bakeIfNeeded() const {
  // The mesh stands for both results, which are filled together.
  if (_mesh) return;
  BakedModel baked = bake(*this);
  _mesh = std::make_shared<Mesh>(std::move(baked.mesh));
  _shadowCasters = std::move(baked.shadowCasters);
}

}  // namespace brisk
