#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/Sprites/Bitmap.h"
#include "Engine/Render/Sprites/DrawList.h"

namespace brisk {

/// Packs sprites and glyphs into a few large textures, so that a screen that mixes them is one draw call.
class Atlas {
 public:
  static constexpr int pageSide = 2048;

  static Atlas& shared();

  /// The picture's outermost pixels are repeated around it, so that no neighbour bleeds in and stretched or abutting
  /// copies show no seam. A very large picture gets a texture of its own.
  TextureRegion add(const Bitmap& picture);
  /// Sets up a spare page, on the GPU too, which the next picture that finds no room takes: a page takes some 10 ms
  /// to set up, and the picture that needs it is mostly one that a screen is showing. Needs the GL context.
  void prepareNextPage();

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    Texture* page;
    int y;
    int height;
    int usedWidth = 0;
  };

  Shelf& shelfFor(int width, int height);
  Texture* newPage();

  std::vector<std::shared_ptr<Texture>> _textures;
  std::vector<Shelf> _shelves;
  std::shared_ptr<Texture> _nextPage;
};

}  // namespace brisk
