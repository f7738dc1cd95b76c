/*
 * Turns a public list of vertices and triangles into the mesh of the object's renderer. Setters,
 * shapes and direct edits of the two lists all end in `rebuildMesh`, which may generate triangles,
 * notes what it used, reapplies material and sprite, and hands the lists to the base class.
 * `onFrame` compares the lists with the noted copies to find direct edits, so a new `meshColor`
 * alone waits for the next rebuild.
 */
#include "Code/Lib/Kit/Meshes/DynamicMeshGenerator.h"

#include <algorithm>
#include <cmath>

#include "Code/Lib/Kit/Meshes/TriangulationRules.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

REGISTER_KIND(Component, DynamicMeshGenerator);

void DynamicMeshGenerator::rebuildMesh() {
  // Generation overwrites `triangles` in every mode but `Manual`, so it must come before the
  // copies are noted; otherwise the result would look like an edit in the next frame.
  if (autoTriangulate && vertices.size() >= 3) generateTriangles();
  // Noted first, so that triangles which do not fit are reported once and not in every frame.
  _lastVertices = vertices;
  _lastTriangles = triangles;

  if (vertices.size() < 3) return showMesh({}, {}, meshColor, Normals::Given);
  initializeComponents();
  showMesh(vertices, triangles, meshColor, autoGenerateNormals ? Normals::Recalculated : Normals::Given);
}

// In `Manual` the present triangles must fit the new vertices, because an automatic rebuild
// happens before the caller can replace them.
void DynamicMeshGenerator::setVertices(std::vector<VertexData> newVertices) {
  vertices = std::move(newVertices);
  rebuildIfAutomatic();
}

void DynamicMeshGenerator::addVertex(VertexData vertex) {
  vertices.push_back(vertex);
  rebuildIfAutomatic();
}

void DynamicMeshGenerator::setTriangles(std::vector<int> newTriangles) {
  triangles = std::move(newTriangles);
  // Must be set before the rebuild, or a rule would overwrite the triangles just given.
  triangulationMode = TriangulationMode::Manual;
  rebuildIfAutomatic();
}

// The corners run around the quad: a size of (2, 4) at the origin gives (-1, 0, -2), (1, 0, -2),
// (1, 0, 2), (-1, 0, 2). The vertices are assigned directly, so that only `setTriangles` rebuilds,
// when both lists fit.
void DynamicMeshGenerator::createQuad(Vector3 center, Vector2 size, Vector2 uvMin, Vector2 uvMax) {
  if (_sprite || VertexData::isNextToNothing(uvMax.sqrMagnitude())) uvMax = {1, 1};
  if (_sprite) uvMin = {};
  const Vector2 half = size / 2;
  vertices = {{center + Vector3(-half.x, 0, -half.y), uvMin},
              {center + Vector3(half.x, 0, -half.y), {uvMax.x, uvMin.y}},
              {center + Vector3(half.x, 0, half.y), uvMax},
              {center + Vector3(-half.x, 0, half.y), {uvMin.x, uvMax.y}}};
  setTriangles(TriangulationRules::fan(4));
}

void DynamicMeshGenerator::createSpriteQuad(Vector3 center, float scale) {
  if (!_sprite) return EngineLog::warning("No sprite assigned to create sprite quad");
  createQuad(center, _sprite->worldSize() * scale);
}

// Vertex 0 is the middle and the rim is 1 to `segments`. The picture's inscribed circle covers the
// disc whatever the radius.
void DynamicMeshGenerator::createCircle(Vector3 center, float radius, int segments) {
  constexpr Vector2 middleUv{0.5f, 0.5f};
  vertices = {{center, middleUv}};
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * math::pi * static_cast<float>(i) / static_cast<float>(segments);
    const Vector2 outward(std::cos(angle), std::sin(angle));
    vertices.emplace_back(center + Vector3(outward.x, 0, outward.y) * radius, outward / 2 + middleUv);
  }
  std::vector<int> disc = TriangulationRules::fan(segments + 1);
  // The fan leaves the last wedge open. With 4 segments it makes 0 1 2, 0 2 3 and 0 3 4, and this
  // adds 0 4 1.
  disc.insert(disc.end(), {0, segments, 1});
  setTriangles(std::move(disc));
}

void DynamicMeshGenerator::setSprite(Handle<Sprite> sprite) {
  _sprite = sprite;
  if (sprite) setMaterialProperty(MaterialProperties::mainTexture, sprite->texture());
}

void DynamicMeshGenerator::setSharedMaterial(Handle<Material> material) {
  _sharedMaterial = material;
  if (renderer()) renderer()->setSharedMaterial(material);
}

void DynamicMeshGenerator::setMaterialProperty(std::string_view name, float value) {
  _propertyBlock.setFloat(name, value);
  renderer()->setProperties(_propertyBlock);
}

void DynamicMeshGenerator::setMaterialProperty(std::string_view name, Color value) {
  _propertyBlock.setColor(name, value);
  renderer()->setProperties(_propertyBlock);
}

void DynamicMeshGenerator::setMaterialProperty(std::string_view name, std::shared_ptr<Texture> value) {
  _propertyBlock.setTexture(name, std::move(value));
  renderer()->setProperties(_propertyBlock);
}

void DynamicMeshGenerator::onFrame() {
  if (autoRebuild && hasDataChanged()) rebuildMesh();
}

void DynamicMeshGenerator::initializeComponents() {
  // Drops properties set by hand; the sprite's texture is then put back by `setSprite`.
  _propertyBlock = {};
  if (_sharedMaterial) setSharedMaterial(_sharedMaterial);
  setSprite(_sprite);
}

void DynamicMeshGenerator::generateTriangles() {
  const int count = static_cast<int>(vertices.size());
  switch (triangulationMode) {
    case TriangulationMode::Manual:
      break;
    case TriangulationMode::ConvexHull:
      triangles = TriangulationRules::convexHull(vertices);
      break;
    case TriangulationMode::Grid:
      triangles = TriangulationRules::grid(count);
      break;
    case TriangulationMode::Fan:
      triangles = TriangulationRules::fan(count);
      break;
    case TriangulationMode::Strip:
      triangles = TriangulationRules::strip(count);
      break;
  }
}

void DynamicMeshGenerator::rebuildIfAutomatic() {
  if (autoRebuild) rebuildMesh();
}

void DynamicMeshGenerator::check(ContentCheck& check) const {
  requireRenderer(check);
  const auto isVertex = [this](int index) { return index >= 0 && index < static_cast<int>(vertices.size()); };
  check.require(triangles.size() % 3 == 0 && std::all_of(triangles.begin(), triangles.end(), isVertex),
                "triangles must list three existing vertices each");
}

}  // namespace brisk
