/*
 * Chooses what a scene object shows, a mesh set by code before the model's, and packs it with
 * materials, colour and placement into a `MeshDrawing`. While enabled, the renderer stands in a
 * list of its kind.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/EnabledList.h"
#include "Engine/Render/Geometry.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Models/Model.h"
#include "Engine/Render/Pipeline/MeshDrawing.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, MeshRenderer);

void MeshRenderer::setModel(Handle<Model> model) {
  _model = model;
  // A mesh set earlier would otherwise go on hiding the new model.
  _mesh = nullptr;
}

std::shared_ptr<Mesh> MeshRenderer::mesh() const { return _mesh || !_model ? _mesh : _model->mesh(); }

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = shownMesh();
  return mesh != nullptr ? transformed(mesh->bounds(), owner().localToWorld()) : Renderer::bounds();
}

MeshDrawing MeshRenderer::drawing() const {
  // Points into this renderer and its mesh, so it must not outlive them. The shadow boxes belong
  // to the model, so a mesh set by code gets none.
  return {.mesh = shownMesh(),
          .toWorld = owner().localToWorld(),
          .materials = sharedMaterials(),
          .properties = &properties(),
          .color = _color,
          .shadowCasters = _castsShadow && _model && !_mesh ? _model->shadowCasters() : std::span<const Bounds>()};
}

void MeshRenderer::onEnabled() { EnabledList<MeshRenderer>::join(this); }

void MeshRenderer::onDisabled() { EnabledList<MeshRenderer>::leave(this); }

void MeshRenderer::loadShorthand(const ContentValue& content) { content.loadInto(_model); }

const Mesh* MeshRenderer::shownMesh() const { return _mesh || !_model ? _mesh.get() : _model->mesh().get(); }

}  // namespace brisk
