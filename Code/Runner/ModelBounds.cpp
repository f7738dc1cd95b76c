/*
 * Measures a model by its first mesh, moving the mesh's box by the local transform of the object
 * that carries it. When `object` carries the mesh itself, its own scale is left out.
 */
#include "Code/Runner/ModelBounds.h"

#include "Engine/Render/Geometry.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::runner {

Bounds firstModelBounds(const SceneObject& object) {
  const auto renderer = object.componentInChildren<MeshRenderer>();
  if (!renderer || !renderer->mesh()) return {};
  const SceneObject& model = renderer->owner();
  if (&model == &object) return renderer->mesh()->bounds();
  return transformed(renderer->mesh()->bounds(),
                     Matrix4::trs(model.localPosition(), model.localRotation(), model.localScale()));
}

}  // namespace brisk::runner
