#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Code/Lib/Kit/Meshes/VertexData.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Mesh;
class MeshRenderer;

/// A component that makes the mesh for the `MeshRenderer` on its own object.
class MeshMaker : public Component {
 public:
  void onDestroyed() override;

 protected:
  enum class Normals { Given, Recalculated };

  Handle<MeshRenderer> renderer() const;
  /// Replaces the renderer's mesh. Throws `std::invalid_argument` for triangles that do not fit the vertices.
  void showMesh(std::span<const VertexData> vertices, std::vector<int> triangles, Color color, Normals normals);
  void requireRenderer(ContentCheck& check) const;

 private:
  std::shared_ptr<Mesh> _generatedMesh;
};

}  // namespace brisk
