/*
 * Packs pictures into shelves, which are rows stacked up a page. `add` pads the picture, asks
 * `shelfFor` for a place, uploads the cell there and returns the region without the padding.
 * `_textures` owns the pages, while shelves and regions hold plain pointers to them.
 */
#include "Engine/Render/Sprites/Atlas.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Engine/Render/Texture.h"

namespace brisk {
namespace {

constexpr int padding = 1;
constexpr int largestSharedArea = 512 * 512;
constexpr int shelfStep = 8;

// Clamping `y` repeats the first and last rows, and each row gains a copy of its end pixels: 3 by
// 2 becomes 5 by 4. The picture needs at least one pixel.
Bitmap padded(const Bitmap& picture) {
  Bitmap result{picture.width + 2 * padding, picture.height + 2 * padding};
  result.pixels.reserve(std::size_t{4} * result.width * result.height);
  std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * picture.width;
  for (int y = -padding; y < picture.height + padding; ++y) {
    auto row = picture.pixels.begin() + rowBytes * std::clamp(y, 0, picture.height - 1);
    result.pixels.insert(result.pixels.end(), row, row + 4);
    result.pixels.insert(result.pixels.end(), row, row + rowBytes);
    result.pixels.insert(result.pixels.end(), row + rowBytes - 4, row + rowBytes);
  }
  return result;
}

Vector2 toUv(int x, int y) { return Vector2(static_cast<float>(x), static_cast<float>(y)) / Atlas::pageSide; }

}  // namespace

Atlas& Atlas::shared() {
  // Never destroyed: by then the GL context is gone.
  static auto* const atlas = new Atlas;
  return *atlas;
}

TextureRegion Atlas::add(const Bitmap& picture) {
  // 600 by 400 is still packed, but 1100 by 10 is not, being longer than half a page.
  if (picture.width * picture.height > largestSharedArea || std::max(picture.width, picture.height) > pageSide / 2) {
    return {_textures.emplace_back(std::make_shared<Texture>(picture.width, picture.height, picture.pixels)).get()};
  }

  Bitmap cell = padded(picture);
  Shelf& shelf = shelfFor(cell.width, cell.height);
  shelf.page->update(shelf.usedWidth, shelf.y, cell.width, cell.height, cell.pixels);
  Vector2 corner = toUv(shelf.usedWidth + padding, shelf.y + padding);
  shelf.usedWidth += cell.width;
  return {shelf.page, corner, corner + toUv(picture.width, picture.height)};
}

// The reference holds only until another shelf is added, since `_shelves` may then move.
Atlas::Shelf& Atlas::shelfFor(int width, int height) {
  // Rounding up lets similar heights share a shelf: a picture 20 high makes a cell of 22 and asks
  // for 24, which fits shelves from 24 to 36.
  height = (height + shelfStep - 1) / shelfStep * shelfStep;
  for (Shelf& shelf : _shelves) {
    bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
    // What is first seen together is mostly drawn together, so earlier pages are not filled up.
    if (snug && shelf.page == _shelves.back().page && shelf.usedWidth + width <= pageSide) return shelf;
  }

  // Without shelves the top counts as the page's end, so the next test fails and a first page is
  // made.
  int top = _shelves.empty() ? pageSide : _shelves.back().y + _shelves.back().height;
  if (top + height <= pageSide) return _shelves.emplace_back(Shelf{_shelves.back().page, top, height});
  return _shelves.emplace_back(Shelf{newPage(), 0, height});
}

void Atlas::prepareNextPage() {
  if (_nextPage) return;
  _nextPage = std::make_shared<Texture>(pageSide, pageSide);
  _nextPage->bind();
}

Texture* Atlas::newPage() {
  if (!_nextPage) _nextPage = std::make_shared<Texture>(pageSide, pageSide);
  // The exchange empties `_nextPage`, so that `prepareNextPage` can set up another spare.
  return _textures.emplace_back(std::exchange(_nextPage, nullptr)).get();
}

}  // namespace brisk
