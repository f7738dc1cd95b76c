#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Code/Lib/Kit/Meshes/MeshMaker.h"

namespace brisk {

class Material;
class Sprite;

/// A picture as a flat mesh on an axis plane, centred on its object. The picture goes into the renderer's material, so
/// all that share a material, the default one included, show the picture that was set last.
class WorldSprite3D final : public MeshMaker {
 public:
  enum class SpriteRenderMode { Simple, Sliced, Tiled };
  enum class Axis { XY, XZ, YZ };

  static std::shared_ptr<Material> createSharedMaterial();

  /// Gives a renderer without a material the default one, and generates the mesh.
  void initialize();
  /// Without a sprite the last mesh stays.
  void generateMesh();

  void setSprite(Handle<Sprite> sprite);
  void setColor(Color color);
  void setSize(Vector2 size);
  void setFlip(bool flipX, bool flipY);

  void onCreated() override { initialize(); }

 private:
  /// The lines that divide the quad along one axis, as (position, texture coordinate).
  using Cuts = std::vector<Vector2>;

  Cuts cutsAlong(int axis) const;
  Vector3 onPlane(float across, float along) const;
  void check(ContentCheck& check) const;

  Handle<Sprite> _sprite;
  Color _color = Color::white();
  Vector2 _size{1, 1};
  bool _flipX = false;
  bool _flipY = false;
  SpriteRenderMode _renderMode = SpriteRenderMode::Simple;
  Axis _renderAxis = Axis::XY;
  /// Left, bottom, right, top. The same numbers are world units on the quad and points in the picture.
  std::array<float, 4> _border{0.1f, 0.1f, 0.1f, 0.1f};
  /// Tiles shrink so that a whole number of them fits.
  Vector2 _tileSize{1, 1};
  AUTHORED_FIELDS(mayBeUnset(_sprite), _color, _size, _flipX, _flipY, _renderMode, _renderAxis, _border, _tileSize);
};

}  // namespace brisk
