#pragma once

#include <memory>

#include "Engine/Render/Sprites/Bitmap.h"

struct _cairo;

namespace brisk {

/// A transparent picture for Cairo to paint on; y points down.
class CairoCanvas {
 public:
  CairoCanvas(int width, int height);

  _cairo* context() const { return _context.get(); }
  Bitmap bitmap() const;

 private:
  int _width;
  int _height;
  std::unique_ptr<_cairo, void (*)(_cairo*)> _context{nullptr, nullptr};
};

}  // namespace brisk
