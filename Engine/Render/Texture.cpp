/*
 * Keeps a picture in memory and brings the GPU's copy up to date when it is bound. `update` and
 * the setters touch only memory and note what changed, so several writes share one upload. `bind`
 * creates the GL texture if it is missing, then sends what is outstanding.
 */
#include "Engine/Render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace brisk {
namespace {

std::size_t bytesIn(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("A picture's size cannot be negative");
  return static_cast<std::size_t>(width) * height * 4;
}

}  // namespace

Texture::Texture(int width, int height) : _width(width), _height(height), _pixels(bytesIn(width, height)) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : _width(width), _height(height), _pixels(pixels.begin(), pixels.end()), _writtenRows{0, height} {
  if (_pixels.size() != bytesIn(width, height)) throw std::invalid_argument("The pixels do not fill the texture");
}

void Texture::update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
  // `bytesIn` throws first on a negative size; after that, subtracting from the texture's size
  // cannot overflow, as `x + width` could.
  if (pixels.size() != bytesIn(width, height) || x < 0 || y < 0 || x > _width - width || y > _height - height) {
    throw std::invalid_argument("The pixels do not fit the texture");
  }
  for (int row = 0; row < height; ++row) {
    // In a texture 8 pixels wide, a rectangle at (2, 3) starts at byte 8 * 3 * 4 + 2 * 4 = 104.
    std::copy_n(pixels.data() + bytesIn(width, row), bytesIn(width, 1),
                _pixels.data() + bytesIn(_width, y + row) + bytesIn(x, 1));
  }
  _writtenRows.cover({y, y + height});
  _changedRows.cover({y, y + height});
}

void Texture::setWrap(Wrap wrap) {
  if (_wrap != wrap) _haveParametersChanged = true;
  _wrap = wrap;
}

void Texture::setFilter(Filter filter) {
  if (_filter != filter) _haveParametersChanged = true;
  _filter = filter;
}

void Texture::bind() const {
  const bool isNew = _name.createIfMissing();
  glBindTexture(GL_TEXTURE_2D, _name.id());
  if (isNew) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // New storage holds undefined pixels, so every row written so far is sent again, not just the
    // latest changes.
    _changedRows = _writtenRows;
    _haveParametersChanged = true;
  }
  if (!_changedRows.isEmpty() || _haveParametersChanged) uploadChanges();
}

void Texture::Rows::cover(Rows other) {
  if (other.isEmpty()) return;
  if (isEmpty()) {
    *this = other;
  } else {
    // Rows 2 up to 4 and 10 up to 12 become 2 up to 12, which keeps the upload a single block.
    first = std::min(first, other.first);
    end = std::max(end, other.end);
  }
}

void Texture::uploadChanges() const {
  if (!_changedRows.isEmpty()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedRows.first, _width, _changedRows.end - _changedRows.first, GL_RGBA,
                    GL_UNSIGNED_BYTE, _pixels.data() + bytesIn(_width, _changedRows.first));
  }
  _changedRows = {};
  _haveParametersChanged = false;

  const GLint wrap = _wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint filter = _filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  const bool mipmapped = _filter == Filter::Mipmapped;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
  // The smaller levels are computed from the full one, so this has to follow the upload.
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace brisk
