#pragma once

#include <memory>

#include "Engine/Render/Renderer.h"

namespace brisk {

class Mesh;
class Model;
struct MeshDrawing;

/// Shows a model, or a mesh that code made. The first material says how, and colours the model's main paint; a second
/// colours its trim. Renderers with the same mesh, shader and texture are drawn in one call, whatever their colours.
class MeshRenderer : public Renderer {
 public:
  Handle<Model> model() const { return _model; }
  void setModel(Handle<Model> model);
  /// The mesh that was set, else the model's; null without either.
  std::shared_ptr<Mesh> mesh() const;
  void setMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

  /// Multiplies the first material's colour.
  Color color() const { return _color; }
  void setColor(Color color) { _color = color; }

  Bounds bounds() const override;
  MeshDrawing drawing() const;

  void onEnabled() override;
  void onDisabled() override;

 private:
  /// A model's id.
  void loadShorthand(const ContentValue& content);
  const Mesh* shownMesh() const;

  Handle<Model> _model;
  Color _color = Color::white();
  /// Turns off the shadow that the model has.
  bool _castsShadow = true;
  AUTHORED_FIELDS_AFTER(Renderer, mayBeUnset(_model), _color, _castsShadow);

  std::shared_ptr<Mesh> _mesh;
};

}  // namespace brisk
