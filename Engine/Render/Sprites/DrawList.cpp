/*
 * Turns rectangles, quads and triangles into one vertex array, one index array and a list of
 * batches, each of them one draw call. Each shape that is kept goes through beginFan, which picks
 * or opens the batch and writes the indices before the vertices exist, so its caller must then
 * append exactly the announced number of corners. Transform, clip and blend are read when a shape
 * is added; changing them later leaves earlier shapes alone.
 */
#include "Engine/Render/Sprites/DrawList.h"

#include <algorithm>
#include <cmath>

namespace brisk {
namespace {

constexpr std::uint32_t texturedShading = 0x00FF;
constexpr std::uint32_t additiveShading = 0xFF00;
/// In pixels. From here on a cheaper shader saves more than another draw call costs.
constexpr float largeArea = 160 * 160;

// A factor just under 256 gives 1 the byte 255 and 0.5 the byte 127. NaN fails the comparison and
// becomes 0 instead of reaching the cast.
std::uint32_t toByte(float value) { return value > 0 ? static_cast<std::uint32_t>(std::min(value, 1.f) * 255.99f) : 0; }

std::uint32_t pack(Color color) {
  return toByte(color.r) | toByte(color.g) << 8U | toByte(color.b) << 16U | toByte(color.a) << 24U;
}

}  // namespace

void DrawList::clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  resetState();
}

void DrawList::resetState() {
  _transform = {};
  _clip.reset();
  _blend = DrawBlend::Alpha;
}

void DrawList::addRect(Vector2 min, Vector2 max, const TextureRegion& region, Color color) {
  addFieldRect(min, max, region, color, 0);
}

void DrawList::addFieldRect(Vector2 min, Vector2 max, const TextureRegion& region, Color color, float edge) {
  appendParallelogram(_transform.transformPoint(Vector3(min)), _transform.column(0) * (max.x - min.x),
                      _transform.column(1) * (max.y - min.y), region, color, edge);
}

void DrawList::addQuad(Vector3 centre, Vector3 halfRight, Vector3 halfUp, const TextureRegion& region, Color color) {
  appendParallelogram(_transform.transformPoint(centre - halfRight - halfUp), _transform.transformVector(halfRight * 2),
                      _transform.transformVector(halfUp * 2), region, color, 0);
}

void DrawList::addQuad(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                       const DrawVertex& d) {
  std::uint32_t shading = beginFan(texture, 4);
  for (const DrawVertex* corner : {&a, &b, &c, &d}) appendVertex(*corner, shading);
}

void DrawList::addTriangle(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  std::uint32_t shading = beginFan(texture, 3);
  for (const DrawVertex* corner : {&a, &b, &c}) appendVertex(*corner, shading);
}

void DrawList::appendParallelogram(Vector3 corner, Vector3 right, Vector3 up, const TextureRegion& region, Color color,
                                   float edge) {
  std::uint32_t packed = pack(color);
  // An alpha that packs to 0 paints nothing in either blend mode, since the shader multiplies the
  // colour by it, so no batch is opened for it.
  if (packed >> 24U == 0) return;
  std::uint32_t shading = beginFan(region.texture, 4, edge, std::abs(cross(right.xy(), up.xy())) > largeArea);
  _vertices.push_back({corner, region.uvMin, packed, shading});
  _vertices.push_back({corner + right, {region.uvMax.x, region.uvMin.y}, packed, shading});
  _vertices.push_back({corner + right + up, region.uvMax, packed, shading});
  _vertices.push_back({corner + up, {region.uvMin.x, region.uvMax.y}, packed, shading});
}

void DrawList::appendVertex(const DrawVertex& vertex, std::uint32_t shading) {
  _vertices.push_back({_transform.transformPoint(vertex.position), vertex.uv, pack(vertex.color), shading});
}

std::uint32_t DrawList::beginFan(const Texture* texture, std::uint32_t corners, float edge, bool isLarge) {
  const Paint textured = edge > 0 ? Paint::Fields : Paint::Pictures;
  const Paint paint = texture ? textured : Paint::Colors;
  auto accepts = [&](const Batch& batch) {
    // A large shape keeps its cheap shader: it joins no batch of a costlier paint, and no costlier
    // paint joins its batch. After some glyphs, a plain 200 by 200 rectangle (40000 against 25600)
    // opens a new batch, while one of 100 by 100 joins theirs.
    if ((isLarge && paint < batch.paint) || (batch.hasLargeShape && paint > batch.paint)) return false;
    // An untextured shape fits any texture, and a batch without one takes that of the first
    // textured shape to join.
    return batch.clip == _clip && (!texture || !batch.texture || batch.texture == texture);
  };
  if (_batches.empty() || !accepts(_batches.back())) {
    _batches.push_back({texture, _clip, static_cast<std::uint32_t>(_indices.size())});
  }
  Batch& batch = _batches.back();
  if (texture) batch.texture = texture;
  batch.paint = std::max(batch.paint, paint);
  batch.hasLargeShape |= isLarge;

  auto first = static_cast<std::uint32_t>(_vertices.size());
  // With `first` at 8 and 4 corners this gives 8, 9, 10 and 8, 10, 11.
  for (std::uint32_t corner = 2; corner < corners; ++corner) {
    for (std::uint32_t index : {first, first + corner - 1, first + corner}) _indices.push_back(index);
    batch.indexCount += 3;
  }
  return (texture ? texturedShading : 0) | (_blend == DrawBlend::Additive ? additiveShading : 0) | toByte(edge) << 16U;
}

}  // namespace brisk
