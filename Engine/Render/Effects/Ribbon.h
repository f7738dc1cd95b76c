#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Effects/EffectSpace.h"
#include "Engine/Render/Sprites/DrawListSource.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Material;

/// An unlit band through points of the world, whose width and colour run evenly from its start to its end.
class Ribbon : public Component, public DrawListSource {
 public:
  /// In world units, whatever the object's scale.
  float startWidth() const { return _startWidth; }
  void setStartWidth(float width) { _startWidth = width; }
  float endWidth() const { return _endWidth; }
  void setEndWidth(float width) { _endWidth = width; }
  Color startColor() const { return _startColor; }
  void setStartColor(Color color) { _startColor = color; }
  Color endColor() const { return _endColor; }
  void setEndColor(Color color) { _endColor = color; }

  /// Optional. It gives a colour and a texture, and may be additive. One that code made is kept alive.
  Handle<Material> sharedMaterial() const { return _material; }
  void setSharedMaterial(Handle<Material> material);
  void setSharedMaterial(const std::shared_ptr<Material>& material);
  /// How often the texture repeats along (x) and across (y) the band.
  Vector2 textureScale() const { return _textureScale; }
  void setTextureScale(Vector2 scale) { _textureScale = scale; }

  /// The points in the world, from start to end.
  virtual std::vector<Vector3> path() const = 0;

  DrawPlacement drawPlacement() const override;
  void draw(DrawList& list, const DrawView& view) override;

  void onAttached() override { setSharedMaterial(_material); }
  void onEnabled() override { setDrawing(true); }
  void onDisabled() override { setDrawing(false); }

 private:
  float _startWidth = 0.2f;
  float _endWidth = 0.2f;
  Color _startColor = Color::white();
  Color _endColor = Color::white();
  /// The share of the length, at the end, over which the band fades out.
  float _fade = 0;
  Handle<Material> _material;
  Vector2 _textureScale{1, 1};
  EffectFacing _facing = EffectFacing::Camera;
  int _order = -1;
  AUTHORED_FIELDS(_startWidth, _endWidth, _startColor, _endColor, _fade, mayBeUnset(_material), _textureScale, _facing,
                  _order);

  std::shared_ptr<Material> _heldMaterial;
};

}  // namespace brisk
