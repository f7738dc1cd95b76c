#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Bounds.h"
#include "Engine/Render/MaterialProperties.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Material;

/// A component that shows something with materials, while it is enabled. It keeps alive the materials that code made.
class Renderer : public Component {
 public:
  /// In the world; also answers while disabled, and in a template. By default the point of its object.
  virtual Bounds bounds() const;

  /// Shared materials are changed for everyone who uses them. Empty when there is none.
  Handle<Material> sharedMaterial() const { return _materials.empty() ? Handle<Material>() : _materials.front(); }
  const std::vector<Handle<Material>>& sharedMaterials() const { return _materials; }
  /// Replaces the first material.
  void setSharedMaterial(Handle<Material> material);
  void setSharedMaterial(const std::shared_ptr<Material>& material);
  void setSharedMaterials(std::vector<Handle<Material>> materials);

  /// The renderer's own copies, which replace the shared materials on first use. Without any it gets a plain lit one.
  const std::vector<Handle<Material>>& materials();
  Handle<Material> material() { return materials().front(); }

  MaterialProperties& properties() { return _properties; }
  const MaterialProperties& properties() const { return _properties; }
  void setProperties(MaterialProperties properties) { _properties = std::move(properties); }

  void onAttached() override { holdMaterials(); }

 private:
  void holdMaterials();

  std::vector<Handle<Material>> _materials;
  AUTHORED_FIELDS(_materials);

  std::vector<std::shared_ptr<Material>> _held;
  bool _ownsMaterials = false;
  MaterialProperties _properties;
};

}  // namespace brisk
