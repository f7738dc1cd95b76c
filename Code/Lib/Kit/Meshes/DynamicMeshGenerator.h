#pragma once

#include <vector>

#include "Code/Lib/Kit/Meshes/MeshMaker.h"
#include "Engine/Render/MaterialProperties.h"

namespace brisk {

class Material;
class Sprite;

/// Shows a list of vertices as a mesh, with triangles that are given or made by a rule. Fewer than three show nothing.
class DynamicMeshGenerator final : public MeshMaker {
 public:
  enum class TriangulationMode { Manual, ConvexHull, Grid, Fan, Strip };

  /// With `autoRebuild`, a direct change of these two shows in the next frame.
  std::vector<VertexData> vertices;
  std::vector<int> triangles;
  Color meshColor = Color::white();
  bool autoTriangulate = true;
  bool autoGenerateNormals = true;
  bool autoRebuild = true;
  TriangulationMode triangulationMode = TriangulationMode::ConvexHull;

  void rebuildMesh();
  bool hasDataChanged() const { return vertices != _lastVertices || triangles != _lastTriangles; }

  void setVertices(std::vector<VertexData> newVertices);
  void addVertex(VertexData vertex);
  /// Also switches to `Manual`, as do the shapes below.
  void setTriangles(std::vector<int> newTriangles);

  /// These lie flat on the ground. A sprite is always shown whole; a `uvMax` of zero means (1, 1).
  void createQuad(Vector3 center, Vector2 size, Vector2 uvMin = {}, Vector2 uvMax = {});
  void createSpriteQuad(Vector3 center, float scale);
  void createCircle(Vector3 center, float radius, int segments);

  void setSprite(Handle<Sprite> sprite);
  void setSharedMaterial(Handle<Material> material);
  /// For this renderer alone. A rebuild starts a fresh set of these.
  void setMaterialProperty(std::string_view name, float value);
  void setMaterialProperty(std::string_view name, Color value);
  void setMaterialProperty(std::string_view name, std::shared_ptr<Texture> value);

  void onCreated() override { initializeComponents(); }
  void onStarted() override { rebuildMesh(); }
  void onFrame() override;

 private:
  void initializeComponents();
  void generateTriangles();
  void rebuildIfAutomatic();
  void check(ContentCheck& check) const;

  Handle<Material> _sharedMaterial;
  Handle<Sprite> _sprite;
  AUTHORED_FIELDS(vertices, triangles, mayBeUnset(_sharedMaterial), mayBeUnset(_sprite), meshColor, autoTriangulate,
                  autoGenerateNormals, autoRebuild, triangulationMode);

  MaterialProperties _propertyBlock;
  std::vector<VertexData> _lastVertices;
  std::vector<int> _lastTriangles;
};

}  // namespace brisk
