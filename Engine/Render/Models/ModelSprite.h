#pragma once

#include <vector>

#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

class Material;
class Model;
class SceneObject;
struct MeshDrawing;

/// A sprite that shows a model, or the meshes of a whole template, fitted into its frame. It is blank while there is
/// no GL context to draw it with.
class ModelSprite : public Sprite {
 public:
  Metrics metrics() const override { return {.size = _size}; }

 protected:
  Bitmap rasterise(int width, int height) const override;

 private:
  std::vector<MeshDrawing> drawings() const;
  void check(ContentCheck& check) const;

  Handle<Model> _model;
  Handle<SceneObject> _template;
  /// In place of the materials of the model, or of the template's first renderer.
  std::vector<Handle<Material>> _materials;
  /// Multiplies the main paint of the same.
  Color _color = Color::white();
  /// Degrees: how far the viewer has walked around the subject, starting at its +z side, and how far they look down.
  float _yaw = 35;
  float _pitch = 20;
  /// Above 1 crops the subject.
  float _zoom = 1;
  bool _shadow = true;
  Vector2 _size{128, 128};
  AUTHORED_FIELDS(mayBeUnset(_model), mayBeUnset(_template), _materials, _color, _yaw, _pitch, nonZero(_zoom), _shadow,
                  _size);
};

}  // namespace brisk
