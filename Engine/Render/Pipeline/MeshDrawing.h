#pragma once

#include <span>

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Matrix4.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Material;
class MaterialProperties;
class Mesh;
class MeshPasses;

/// A mesh with its place and its materials. It borrows all of them, for one picture.
struct MeshDrawing {
  /// Nothing is drawn without one.
  const Mesh* mesh = nullptr;
  Matrix4 toWorld;
  std::span<const Handle<Material>> materials;
  const MaterialProperties* properties = nullptr;
  Color color = Color::white();
  std::span<const Bounds> shadowCasters;

  void addTo(MeshPasses& passes) const;
};

}  // namespace brisk
