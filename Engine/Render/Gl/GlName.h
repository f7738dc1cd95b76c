#pragma once

#include <cstdint>

namespace brisk {

/// Owns one GL object, which is made on first use and made again after the context was replaced. Until then it
/// touches no GL, so its owner works without a context.
class GlName {
 public:
  enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  explicit GlName(Kind kind) : _kind(kind) {}
  GlName(GlName&& other) noexcept;
  GlName& operator=(GlName&& other) noexcept;
  ~GlName();

  /// True when the object had to be made, and the caller has to fill it.
  bool createIfMissing();
  unsigned id() const { return _id; }

  /// Disowns every object made so far: they end with their context.
  static void abandonAll();

 private:
  bool exists() const;

  Kind _kind;
  unsigned _id = 0;
  unsigned _context = 0;
};

}  // namespace brisk
