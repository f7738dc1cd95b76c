/*
 * Draws into renderbuffers held by a framebuffer, which `bind` creates and resizes as needed.
 * Pictures leave by a blit to the bound destination or by reading pixels into memory; both use the
 * size given to the last `bind`.
 */
#include "Engine/Render/Gl/GlTarget.h"

#include <GLES3/gl3.h>

namespace brisk {
namespace {

/// Every OpenGL ES 3 device has at least this many.
constexpr int samplesPerPixel = 4;

}  // namespace

void GlTarget::bind(int width, int height) {
  const bool isNew = _framebuffer.createIfMissing();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
  glViewport(0, 0, width, height);
  // Storage is kept while the size stays the same. The size alone would not tell: after a context
  // change it still matches, but the storage is gone.
  if (!isNew && width == _width && height == _height) return;
  _width = width;
  _height = height;
  attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  if (_kind != Kind::ColorOnly) attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void GlTarget::bindWindow(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

void GlTarget::copyToBound() const {
  // Only the read binding changes, so the destination bound before the call still receives the
  // blit.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.id());
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<std::uint8_t> GlTarget::readPixels() const {
  // Four bytes a pixel keep every row at GL's default alignment of 4, so no padding appears
  // between rows.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * _height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.id());
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void GlTarget::attach(GlName& buffer, unsigned format, unsigned attachment) const {
  buffer.createIfMissing();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
  // Zero samples give ordinary storage, which can be read back directly. The attachment goes to
  // the framebuffer that `bind` has bound.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _kind == Kind::MultisampledWithDepth ? samplesPerPixel : 0, format,
                                   _width, _height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
}

}  // namespace brisk
