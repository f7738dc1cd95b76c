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
  /// The share of the newest page below its last row of pictures, from 0 to 1.
  float freeShare() const;
  /// Sets up the next page, on the GPU too, once the newest is half full, since a page takes milliseconds to set up
  /// and the picture that would need it is mostly one that a screen is showing. Needs the GL context.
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
