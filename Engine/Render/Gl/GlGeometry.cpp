/*
 * Fills vertex, instance and index buffers, describes their layout to GL and draws them as
 * instanced triangles. The layout and the index buffer are recorded in the bound vertex array, so
 * `bind` has to precede each fill and draw. Two file-wide counters add up the draws of all
 * geometries and are never set back here.
 */
#include "Engine/Render/Gl/GlGeometry.h"

#include <GLES3/gl3.h>

#include <bit>

namespace brisk {
namespace {

std::uint64_t drawCalls = 0;
std::uint64_t triangles = 0;

// With a buffer bound, GL reads its pointer parameters as byte offsets into that buffer.
const void* bufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

void upload(GLenum target, GlName& buffer, std::span<const std::byte> bytes) {
  const bool isFirstFill = buffer.createIfMissing();
  glBindBuffer(target, buffer.id());
  // A first fill is hinted as lasting; a buffer filled again is taken to change often. Either way
  // the whole store is replaced.
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
               isFirstFill ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

}  // namespace

bool GlGeometry::bind() {
  const bool isNew = _array.createIfMissing();
  glBindVertexArray(_array.id());
  return isNew;
}

void GlGeometry::setIndices(std::span<const std::uint32_t> indices) {
  upload(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices));
}

void GlGeometry::draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) {
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          bufferOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instanceCount));
  ++drawCalls;
  // An instanced draw is one call, but 36 indices with 10 instances count as 120 triangles.
  triangles += indexCount / 3 * instanceCount;
}

std::uint64_t GlGeometry::drawCallsSoFar() { return drawCalls; }

std::uint64_t GlGeometry::trianglesSoFar() { return triangles; }

void GlGeometry::fill(GlName& buffer, std::span<const std::byte> bytes, std::size_t stride,
                      std::span<const GlAttribute> layout, unsigned divisor) {
  upload(GL_ARRAY_BUFFER, buffer, bytes);
  for (const GlAttribute& attribute : layout) {
    const bool isFloat = attribute.type == GlAttribute::Type::Float;
    glEnableVertexAttribArray(attribute.location);
    // The pointer captures the buffer that `upload` has just bound, so the upload must come first.
    // Bytes are normalised, so 255 reaches the shader as 1.
    glVertexAttribPointer(attribute.location, attribute.components, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          isFloat ? GL_FALSE : GL_TRUE, static_cast<GLsizei>(stride), bufferOffset(attribute.offset));
    // A divisor of 0 advances per vertex, 1 per instance.
    glVertexAttribDivisor(attribute.location, divisor);
  }
}

}  // namespace brisk
