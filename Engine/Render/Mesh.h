#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Gl/GlGeometry.h"

namespace brisk {

/// Triangles whose front is the side from which their corners run clockwise. Renderers and colliders share one through
/// a `std::shared_ptr`. Channels that are shorter than the positions are filled up: white, facing up, at uv (0, 0).
class Mesh {
 public:
  /// How a vertex answers to materials and light; each in 0..255.
  struct Finish {
    /// How much of the first and of the second material's colour it takes.
    std::uint8_t mainPaint = 255;
    std::uint8_t trimPaint = 0;
    std::uint8_t gloss = 0;
    /// At 255 it shows its full colour in any light.
    std::uint8_t glow = 0;
  };

  void clear();

  const std::vector<Vector3>& positions() const { return _positions; }
  const std::vector<Vector3>& normals() const { return _normals; }
  const std::vector<Vector2>& uvs() const { return _uvs; }
  const std::vector<Color>& colors() const { return _colors; }
  const std::vector<Finish>& finishes() const { return _finishes; }
  /// Three indices for each triangle.
  const std::vector<int>& triangles() const { return _triangles; }
  const Bounds& bounds() const { return _bounds; }

  /// Also recalculates the bounds.
  void setPositions(std::vector<Vector3> positions);
  void setNormals(std::vector<Vector3> normals);
  void setUvs(std::vector<Vector2> uvs);
  void setColors(std::vector<Color> colors);
  void setFinishes(std::vector<Finish> finishes);
  /// Set the positions first: throws `std::invalid_argument` unless these are whole triangles of existing vertices.
  void setTriangles(std::vector<int> triangles);
  /// Gives each vertex the mean normal of the triangles that share it.
  void recalculateNormals();

  /// Binds the mesh on the GPU, uploading it when it has changed.
  GlGeometry& bind() const;

 private:
  bool hasVerticesFor(std::span<const int> triangles) const;
  void upload() const;

  std::vector<Vector3> _positions;
  std::vector<Vector3> _normals;
  std::vector<Vector2> _uvs;
  std::vector<Color> _colors;
  std::vector<Finish> _finishes;
  std::vector<int> _triangles;
  Bounds _bounds;
  mutable GlGeometry _geometry;
  mutable bool _changed = true;
};

}  // namespace brisk
