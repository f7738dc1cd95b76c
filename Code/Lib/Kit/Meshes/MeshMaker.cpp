/*
 * Builds a mesh from a list of vertices and gives it to the renderer on the same object. One mesh
 * is made on first use and refilled afterwards, and it is emptied when the component is destroyed.
 */
#include "Code/Lib/Kit/Meshes/MeshMaker.h"

#include "Engine/Assets/ContentCheck.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

// Copies one member out of each vertex, since the mesh takes positions, texture coordinates and
// normals as separate lists.
template <class Value>
std::vector<Value> channel(std::span<const VertexData> vertices, Value VertexData::*member) {
  std::vector<Value> values;
  values.reserve(vertices.size());
  for (const VertexData& vertex : vertices) values.push_back(vertex.*member);
  return values;
}

}  // namespace

void MeshMaker::onDestroyed() {
  if (_generatedMesh) _generatedMesh->clear();
}

Handle<MeshRenderer> MeshMaker::renderer() const { return owner().component<MeshRenderer>(); }

void MeshMaker::showMesh(std::span<const VertexData> vertices, std::vector<int> triangles, Color color,
                         Normals normals) {
  if (!_generatedMesh) _generatedMesh = std::make_shared<Mesh>();
  Mesh& mesh = *_generatedMesh;
  // Nothing of the previous mesh may remain beside the new lists. Positions then go in before the
  // triangles that index them, and normals can be recalculated only once both are there.
  mesh.clear();
  mesh.setPositions(channel(vertices, &VertexData::position));
  mesh.setUvs(channel(vertices, &VertexData::uv));
  mesh.setColors(std::vector<Color>(vertices.size(), color));
  mesh.setTriangles(std::move(triangles));
  if (normals == Normals::Given) {
    mesh.setNormals(channel(vertices, &VertexData::normal));
  } else {
    mesh.recalculateNormals();
  }
  renderer()->setMesh(_generatedMesh);
}

void MeshMaker::requireRenderer(ContentCheck& check) const {
  check.require(renderer().exists(), "this needs a MeshRenderer on its object");
}

}  // namespace brisk
