#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Render/MaterialProperties.h"

namespace brisk {

class Sprite;

enum class Shader {
  Lit,
  /// Lit, and blended by its alpha.
  Transparent,
  Unlit,
  /// Unlit, blended by its alpha, and visible from both sides.
  Sprite,
  /// Like `Sprite`, but adds its light to what lies behind.
  Additive,
  /// For a UI image: see `Material::filledSegments`.
  SegmentedBar,
};

/// How a surface is drawn. One that code makes lives as long as its maker or any renderer holds it.
class Material : public Asset, public std::enable_shared_from_this<Material> {
 public:
  static std::optional<Shader> findShader(std::string_view name);
  static std::shared_ptr<Material> create(Shader shader = Shader::Lit);
  std::shared_ptr<Material> copy() const;

  Shader shader() const { return _shader; }
  Color color() const { return _color; }
  void setColor(Color color) { _color = color; }
  /// Added after lighting.
  Color emission() const { return _emission; }
  /// Added to the gloss of a model's parts.
  float gloss() const { return _gloss; }
  /// How often the texture repeats in one unit of uv.
  Vector2 tiling() const { return _tiling; }

  /// Null for none. A sprite is rasterised by the first call.
  std::shared_ptr<Texture> mainTexture() const;
  void setMainTexture(std::shared_ptr<Texture> texture);
  void setMainTexture(Handle<Sprite> sprite);
  /// The sprite behind the main texture, if it came from one.
  Handle<Sprite> mainSprite() const { return _texture; }

  std::optional<float> findFloat(std::string_view name) const { return _properties.findFloat(name); }
  void setFloat(std::string_view name, float value) { _properties.setFloat(name, value); }

  /// The stretches (from, to) of a bar's length 0..1 that the floats "_SegmentCount" and "_FillAmount" fill. A count
  /// of 2.5 ends in half a segment.
  std::vector<Vector2> filledSegments() const;

 private:
  Shader _shader = Shader::Lit;
  Color _color = Color::white();
  Color _emission = Color::black();
  float _gloss = 0;
  Handle<Sprite> _texture;
  Vector2 _tiling{1, 1};
  /// Between a bar's segments, as a share of its length.
  float _segmentGap = 0.02f;
  AUTHORED_FIELDS(_shader, _color, _emission, _gloss, mayBeUnset(_texture), _tiling, _segmentGap);

  MaterialProperties _properties;
};

}  // namespace brisk
