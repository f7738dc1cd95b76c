#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Matrix4.h"
#include "Engine/Core/Rect.h"

namespace brisk {

class Texture;

/// A part of a texture. Without a texture it is plain white, which merges with any draw call.
struct TextureRegion {
  const Texture* texture = nullptr;
  /// Bottom left and top right.
  Vector2 uvMin{0, 0};
  Vector2 uvMax{1, 1};

  /// The texture coordinate of a point given in fractions of the region.
  Vector2 uvAt(Vector2 fraction) const { return uvMin + scale(uvMax - uvMin, fraction); }
  TextureRegion part(Vector2 minFraction, Vector2 maxFraction) const {
    return {texture, uvAt(minFraction), uvAt(maxFraction)};
  }
};

enum class DrawBlend { Alpha, Additive };

/// A corner of a triangle as callers give it, before the list's transform.
struct DrawVertex {
  Vector3 position{0, 0, 0};
  Vector2 uv{0, 0};
  Color color{1, 1, 1, 1};
};

/// Textured, coloured triangles, painted in the order given and visible from both sides.
///
/// Sprites and glyphs share atlas pages, and blending travels in the vertices, so a new draw call starts only where
/// the texture or the clip rectangle changes, or to give a large rectangle a cheaper shader. Textures must live until
/// the frame is painted.
class DrawList {
 public:
  /// A vertex as the painter uploads it.
  struct Vertex {
    Vector3 position;
    Vector2 uv;
    /// Red in the lowest byte; straight alpha.
    std::uint32_t color;
    /// One byte each, from the lowest: textured, additive, the edge's level in a distance field (0 for a picture).
    std::uint32_t shading;
  };

  /// What a shader must be able to paint. Each includes those before it, and costs more for every pixel.
  enum class Paint : std::uint8_t { Colors, Pictures, Fields };

  /// One draw call.
  struct Batch {
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Paint paint = Paint::Colors;
    bool hasLargeShape = false;
  };

  /// A distance field runs from 0 to 1 over this many texels.
  static constexpr int fieldRange = 26;

  /// Empties the list and resets its state; keeps its memory.
  void clear();
  /// Back to the identity transform, no clip and alpha blending.
  void resetState();

  /// Takes the positions added from now on to pixels from the bottom left (screen passes) or to the world.
  void setTransform(const Matrix4& transform) { _transform = transform; }
  const Matrix4& transform() const { return _transform; }
  /// In pixels from the bottom left; the transform does not move it.
  void setClip(const std::optional<Rect>& clip) { _clip = clip; }
  const std::optional<Rect>& clip() const { return _clip; }
  void setBlend(DrawBlend blend) { _blend = blend; }

  /// A rectangle in the plane z = 0.
  void addRect(Vector2 min, Vector2 max, const TextureRegion& region, Color color);
  /// A rectangle whose texture's alpha is a distance field, filled where that is above `edge` (0 to 1).
  void addFieldRect(Vector2 min, Vector2 max, const TextureRegion& region, Color color, float edge);
  /// The parallelogram `centre ± halfRight ± halfUp`.
  void addQuad(Vector3 centre, Vector3 halfRight, Vector3 halfUp, const TextureRegion& region, Color color);
  /// Four corners in order around the quad. `texture` may be null.
  void addQuad(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
               const DrawVertex& d);
  void addTriangle(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);

  std::span<const Vertex> vertices() const { return _vertices; }
  std::span<const std::uint32_t> indices() const { return _indices; }
  std::span<const Batch> batches() const { return _batches; }
  bool empty() const { return _indices.empty(); }

 private:
  /// Takes positions that are already transformed.
  void appendParallelogram(Vector3 corner, Vector3 right, Vector3 up, const TextureRegion& region, Color color,
                           float edge);
  void appendVertex(const DrawVertex& vertex, std::uint32_t shading);
  /// Indexes the next `corners` vertices as a fan, and gives their shading.
  std::uint32_t beginFan(const Texture* texture, std::uint32_t corners, float edge = 0, bool isLarge = false);

  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  Matrix4 _transform;
  std::optional<Rect> _clip;
  DrawBlend _blend = DrawBlend::Alpha;
};

}  // namespace brisk
