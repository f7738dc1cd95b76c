#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/Gl/GlName.h"

namespace brisk {

/// An off-screen picture to draw into.
class GlTarget {
 public:
  enum class Kind : std::uint8_t { ColorOnly, MultisampledWithDepth };

  explicit GlTarget(Kind kind) : _kind(kind) {}

  /// Makes it the destination of drawing, with the viewport covering it.
  void bind(int width, int height);
  /// Makes the window the destination of drawing.
  static void bindWindow(int width, int height);

  /// Copies the picture, its samples averaged, to the destination of drawing, which has the same size.
  void copyToBound() const;
  /// RGBA, bottom row first. Not for a multisampled target.
  std::vector<std::uint8_t> readPixels() const;

 private:
  void attach(GlName& buffer, unsigned format, unsigned attachment) const;

  Kind _kind;
  int _width = 0;
  int _height = 0;
  GlName _framebuffer{GlName::Kind::Framebuffer};
  GlName _color{GlName::Kind::Renderbuffer};
  GlName _depth{GlName::Kind::Renderbuffer};
};

}  // namespace brisk
