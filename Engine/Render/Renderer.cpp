/*
 * Keeps a renderer's list of material handles together with the ownership behind it. Setting
 * shared materials replaces the list and ends the use of own copies; the next call of `materials`
 * makes new ones.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Render/Material.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

Bounds Renderer::bounds() const { return {owner().position(), {}}; }

void Renderer::setSharedMaterial(Handle<Material> material) {
  std::vector<Handle<Material>> materials = _materials;
  if (materials.empty()) materials.emplace_back();
  materials.front() = material;
  setSharedMaterials(std::move(materials));
}

void Renderer::setSharedMaterial(const std::shared_ptr<Material>& material) {
  setSharedMaterial(Handle<Material>(material.get()));
}

void Renderer::setSharedMaterials(std::vector<Handle<Material>> materials) {
  _materials = std::move(materials);
  _ownsMaterials = false;
  holdMaterials();
}

const std::vector<Handle<Material>>& Renderer::materials() {
  if (_ownsMaterials) return _materials;
  if (_materials.empty()) _materials.emplace_back();
  std::vector<std::shared_ptr<Material>> copies;
  for (Handle<Material>& material : _materials) {
    // The handle does not own the copy; `copies` does, and it becomes `_held` below.
    material = copies.emplace_back(material ? material->copy() : Material::create()).get();
  }
  _held = std::move(copies);
  _ownsMaterials = true;
  return _materials;
}

// Locking yields nothing for a material that no shared pointer owns, so that one is not held. The
// new list is complete before the old one goes, as `_held` may be the last owner of a material
// that stays.
void Renderer::holdMaterials() {
  std::vector<std::shared_ptr<Material>> held;
  for (const Handle<Material> material : _materials) {
    if (auto madeByCode = material ? material->weak_from_this().lock() : nullptr) held.push_back(std::move(madeByCode));
  }
  _held = std::move(held);
}

}  // namespace brisk
