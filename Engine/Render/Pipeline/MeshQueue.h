#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Matrix4.h"

namespace brisk {

class Mesh;
class Texture;

enum class Shading : std::uint8_t { Lit, Unlit, Shadow, Checker, Stripes, Patches };
enum class Blend : std::uint8_t { Opaque, Alpha, Additive, Multiply };
enum class Faces : std::uint8_t { Front, Back, Both };

/// What instances must share to be drawn in one call.
struct MeshStyle {
  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;
  Vector2 tiling{1, 1};
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  Faces faces = Faces::Front;

  bool operator==(const MeshStyle&) const = default;
};

/// What may differ within one draw call; uploaded as it is.
struct MeshInstance {
  Matrix4 toWorld;
  Color mainPaint = Color::white();
  /// Its alpha is added to the mesh's gloss.
  Color trimPaint = Color::white().withAlpha(0);
  /// Its alpha is how far the instance flashes white.
  Color emission;
};

/// The meshes of one pass, gathered into draw calls. It keeps its memory from frame to frame.
class MeshQueue {
 public:
  struct Batch {
    MeshStyle style;
    std::vector<MeshInstance> instances;
  };

  void clear() { _used = 0; }
  /// Joins any batch of the same style, so the order of drawing is free.
  void add(const MeshStyle& style, const MeshInstance& instance);
  /// Is drawn after everything added so far.
  void append(const MeshStyle& style, const MeshInstance& instance);

  std::span<const Batch> batches() const { return {_batches.data(), _used}; }

 private:
  std::vector<Batch> _batches;
  std::size_t _used = 0;
};

}  // namespace brisk
