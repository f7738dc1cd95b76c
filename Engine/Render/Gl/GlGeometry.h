#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Render/Gl/GlName.h"

namespace brisk {

/// One input of a vertex shader, and where it lies in a vertex or an instance.
struct GlAttribute {
  enum class Type : std::uint8_t { Float, UnitByte };

  unsigned location;
  int components;
  Type type;
  std::size_t offset;
};

/// Indexed triangles on the GPU. Call `bind` before anything else.
class GlGeometry {
 public:
  /// True when the buffers are new and have to be filled.
  bool bind();

  template <class Vertex>
  void setVertices(std::span<const Vertex> vertices, std::span<const GlAttribute> layout) {
    fill(_vertices, std::as_bytes(vertices), sizeof(Vertex), layout, 0);
  }
  template <class Instance>
  void setInstances(std::span<const Instance> instances, std::span<const GlAttribute> layout) {
    fill(_instances, std::as_bytes(instances), sizeof(Instance), layout, 1);
  }
  void setIndices(std::span<const std::uint32_t> indices);

  void draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount = 1);

  /// Running totals over all geometry; a frame's share is the difference.
  static std::uint64_t drawCallsSoFar();
  static std::uint64_t trianglesSoFar();

 private:
  static void fill(GlName& buffer, std::span<const std::byte> bytes, std::size_t stride,
                   std::span<const GlAttribute> layout, unsigned divisor);

  GlName _array{GlName::Kind::VertexArray};
  GlName _vertices{GlName::Kind::Buffer};
  GlName _instances{GlName::Kind::Buffer};
  GlName _indices{GlName::Kind::Buffer};
};

}  // namespace brisk
