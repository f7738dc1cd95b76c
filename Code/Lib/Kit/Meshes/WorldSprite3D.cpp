/*
 * Builds a flat mesh that shows a sprite plain, sliced or tiled. For each axis `cutsAlong` lists
 * the lines that divide the quad, with their texture coordinates. `generateMesh` crosses columns
 * with rows into vertices, lays them on the chosen plane and joins them with triangles. Every
 * setter stores its value and generates the whole mesh again.
 */
#include "Code/Lib/Kit/Meshes/WorldSprite3D.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {
namespace {

/// A tiled picture is one quad to a tile, all generated at once: 64 by 64 is some four thousand quads.
constexpr float mostTilesAlong = 64;

/// The renderers that use it keep it alive.
std::shared_ptr<Material> sharedMaterial() {
  // A weak pointer, so the default material goes with its last user and is created anew on the
  // next request.
  static std::weak_ptr<Material> inUse;
  std::shared_ptr<Material> material = inUse.lock();
  if (!material) inUse = material = WorldSprite3D::createSharedMaterial();
  return material;
}

// Gives one line more than there are tiles, centred on zero, with the texture coordinate growing
// by one per tile. Size 3 in 2 tiles gives (-1.5, 0), (0, 1), (1.5, 2); flipped, the coordinates
// run 2, 1, 0. `tiles` must be at least 1, as it divides.
std::vector<Vector2> tiledCuts(float size, int tiles, bool flip) {
  std::vector<Vector2> cuts;
  for (int i = 0; i <= tiles; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(tiles);
    cuts.emplace_back(size * share - size / 2, (flip ? 1 - share : share) * static_cast<float>(tiles));
  }
  return cuts;
}

// Four lines that keep the borders at their own width while the middle stretches. Size 1 with
// borders of 0.1 and a picture size of 2 gives positions -0.5, -0.4, 0.4, 0.5 and coordinates 0,
// 0.05, 0.95, 1. Each border is limited to half the size, so on a small quad the inner lines meet
// in the middle and do not cross.
std::vector<Vector2> slicedCuts(float size, float lowBorder, float highBorder, float pictureSize, bool flip) {
  const float half = size / 2;
  std::array uvs{0.f, lowBorder / pictureSize, 1 - highBorder / pictureSize, 1.f};
  if (flip) std::reverse(uvs.begin(), uvs.end());
  return {{-half, uvs[0]},
          {std::min(lowBorder, half) - half, uvs[1]},
          {half - std::min(highBorder, half), uvs[2]},
          {half, uvs[3]}};
}

// `width` and `height` count lines, not cells: 4 by 4 lines make 9 cells and 18 triangles.
std::vector<int> latticeTriangles(int width, int height) {
  std::vector<int> triangles;
  for (int row = 0; row < height - 1; ++row) {
    for (int column = 0; column < width - 1; ++column) {
      const int q = row * width + column;
      triangles.insert(triangles.end(), {q, q + 1, q + width + 1, q, q + width + 1, q + width});
    }
  }
  return triangles;
}

}  // namespace

REGISTER_KIND(Component, WorldSprite3D);

std::shared_ptr<Material> WorldSprite3D::createSharedMaterial() {
  std::shared_ptr<Material> material = Material::create(Shader::Sprite);
  material->setName("WorldSprite3D material");
  return material;
}

void WorldSprite3D::initialize() {
  // The material must be there before the mesh is generated, because that step writes the sprite
  // into it.
  if (!renderer()->sharedMaterial()) renderer()->setSharedMaterial(sharedMaterial());
  generateMesh();
}

void WorldSprite3D::generateMesh() {
  if (!_sprite) return;
  const Cuts columns = cutsAlong(0);
  const Cuts rows = cutsAlong(1);
  std::vector<VertexData> vertices;
  for (const Vector2 row : rows) {
    for (const Vector2 column : columns) vertices.emplace_back(onPlane(column.x, row.x), Vector2(column.y, row.y));
  }
  std::vector<int> triangles = latticeTriangles(static_cast<int>(columns.size()), static_cast<int>(rows.size()));
  if (_renderMode == SpriteRenderMode::Simple) {
    // The plain quad's corners run around it, not row by row.
    std::swap(vertices[2], vertices[3]);
    triangles = {0, 1, 2, 0, 2, 3};
  }

  // The plane depends on `_renderAxis`, so the default upward normals of the vertices would not
  // fit; they are calculated from the triangles.
  showMesh(vertices, std::move(triangles), _color, Normals::Recalculated);
  if (const Handle<Material> material = renderer()->sharedMaterial()) material->setMainTexture(_sprite);
}

void WorldSprite3D::setSprite(Handle<Sprite> sprite) {
  _sprite = sprite;
  generateMesh();
}

void WorldSprite3D::setColor(Color color) {
  _color = color;
  generateMesh();
}

void WorldSprite3D::setSize(Vector2 size) {
  _size = size;
  generateMesh();
}

void WorldSprite3D::setFlip(bool flipX, bool flipY) {
  _flipX = flipX;
  _flipY = flipY;
  generateMesh();
}

// Axis 0 is across and 1 is along. It reads the sprite's size when sliced, so a sprite must be
// set.
WorldSprite3D::Cuts WorldSprite3D::cutsAlong(int axis) const {
  const bool flip = axis == 0 ? _flipX : _flipY;
  const auto side = static_cast<std::size_t>(axis);
  switch (_renderMode) {
    case SpriteRenderMode::Simple:
      break;
    case SpriteRenderMode::Sliced:
      // Borders are stored left, bottom, right, top, so the opposite side is two places on: 0 and
      // 2 across, 1 and 3 along.
      return slicedCuts(_size[axis], _border[side], _border[side + 2], _sprite->size()[axis], flip);
    case SpriteRenderMode::Tiled:
      // Rounded up: a size of 2.5 with tiles of 1 gives 3 tiles of about 0.83. A size of zero
      // still gets one.
      return tiledCuts(_size[axis], std::max(1, math::ceilToInt(_size[axis] / _tileSize[axis])), flip);
  }
  return tiledCuts(_size[axis], 1, flip);
}

Vector3 WorldSprite3D::onPlane(float across, float along) const {
  switch (_renderAxis) {
    case Axis::XY:
      break;
    case Axis::XZ:
      return {across, 0, along};
    case Axis::YZ:
      return {0, along, across};
  }
  return {across, along, 0};
}

void WorldSprite3D::check(ContentCheck& check) const {
  requireRenderer(check);
  // Written as a negation so that a value that is not a number fails too. The division below
  // relies on this check having passed.
  if (!(_tileSize.x > 0 && _tileSize.y > 0)) {
    check.failField("_tileSize", fmt::format("[{:g}, {:g}] is not above 0", _tileSize.x, _tileSize.y),
                    "above 0 on each axis");
  } else if (_renderMode == SpriteRenderMode::Tiled) {
    const Vector2 tiles{std::ceil(_size.x / _tileSize.x), std::ceil(_size.y / _tileSize.y)};
    // A size of 100 with tiles of 1 makes 100 tiles and fails; the message then proposes 100 / 64
    // = 1.5625 or more.
    if (!(std::max(tiles.x, tiles.y) <= mostTilesAlong)) {
      check.failField("_tileSize",
                      fmt::format("[{:g}, {:g}] cuts the size [{:g}, {:g}] into {:g} by {:g} tiles", _tileSize.x,
                                  _tileSize.y, _size.x, _size.y, tiles.x, tiles.y),
                      fmt::format("{:g} tiles along each axis at most: [{:g}, {:g}] or more", mostTilesAlong,
                                  std::abs(_size.x) / mostTilesAlong, std::abs(_size.y) / mostTilesAlong));
    }
  }
}

}  // namespace brisk
