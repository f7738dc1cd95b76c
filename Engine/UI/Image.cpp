/*
 * Paints a sprite or a plain rectangle as one quad, a sliced frame, tiles or a partial fill, and
 * has sprites prepared before they are painted. `paint` settles tint and area, then hands both to
 * a `Painting`, whose parts are fractions of that area. Setting a sprite or attaching puts the
 * image into a shared queue, which the layout phase's hook empties. Preparing and painting both
 * start from `pictureArea`, so a change to its rules reaches the two together.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Assets/Register.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Canvas.h"

namespace brisk {

REGISTER_KIND(Component, Image);

namespace {

std::vector<Handle<Image>>& waitingToPrepare() {
  static std::vector<Handle<Image>> images;
  return images;
}

const LoadTimeReset reset{"Image", [] { waitingToPrepare().clear(); }, ResetOrder::Engine};
// Named to run after "UiLayout".
const FrameHook hook{FramePhase::Layout, "UiSpritePreparation", &Image::prepareWaitingSprites};

/// One painting of an image. Parts of the area are given in fractions of it.
struct Painting {
  DrawList& list;
  /// Null for a plain rectangle.
  const Sprite* sprite;
  Rect area;
  Color color;
  float pixelsPerUnit;
  float spriteScale;

  TextureRegion region() const {
    return sprite ? sprite->regionCovering(area.size() * pixelsPerUnit) : TextureRegion{};
  }

  void cut(const Rect& part) const {
    list.addRect(area.pointAt(part.min()), area.pointAt(part.max()), region().part(part.min(), part.max()), color);
  }

  /// The whole sprite squeezed into the part if it has a border, and otherwise just that part of it.
  void slice(const Rect& part) const {
    const SpriteBorder border = sprite ? sprite->border() : SpriteBorder{};
    if (sprite && border.left + border.right + border.bottom + border.top > 0) {
      sprite->drawSliced(list, area.pointAt(part.min()), area.pointAt(part.max()), color, pixelsPerUnit, spriteScale);
    } else {
      cut(part);
    }
  }

  void tile() const {
    TextureRegion repeated;
    if (sprite) {
      // Counts tiles, not pixels: an area 200 wide with tiles of 50 reaches a coordinate of 4,
      // which relies on the texture repeating. So the sprite's texture is taken directly and not
      // through `region`.
      const Vector2 tileSize = sprite->size() * spriteScale;
      repeated = {sprite->texture().get(), {}, {area.width / tileSize.x, area.height / tileSize.y}};
    }
    list.addRect(area.min(), area.max(), repeated, color);
  }

  /// A fan from the middle, in eighths of a turn so that no triangle passes a corner. `side` is 1 for clockwise.
  void sweep(float turns, float side) const {
    const TextureRegion whole = region();
    const auto vertex = [&](Vector2 fraction) {
      return DrawVertex{Vector3(area.pointAt(fraction)), whole.uvAt(fraction), color};
    };
    const Vector2 middle{0.5f, 0.5f};
    const auto rim = [&](float turn) {
      const Vector2 direction{side * std::sin(turn * 2 * math::pi), std::cos(turn * 2 * math::pi)};
      // Pushes the point out to the square's edge by making its larger component 0.5: an eighth of
      // a turn, about (0.71, 0.71), lands on the corner (1, 1).
      return vertex(middle + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // 0.3 turns round up to 3 eighths, and the last triangle stops at 0.3 instead of 0.375.
    for (int eighth = 0; eighth < math::ceilToInt(turns * 8); ++eighth) {
      const float from = static_cast<float>(eighth) / 8;
      list.addTriangle(whole.texture, vertex(middle), rim(from), rim(std::min(from + 0.125f, turns)));
    }
  }

  void fill(FillDirection direction, float amount) const {
    if (!(amount > 0)) return;
    switch (direction) {
      case FillDirection::Right:
        return slice({0, 0, amount, 1});
      case FillDirection::Left:
        return slice({1 - amount, 0, amount, 1});
      case FillDirection::Up:
        return slice({0, 0, 1, amount});
      case FillDirection::Down:
        return slice({0, 1 - amount, 1, amount});
      case FillDirection::Clockwise:
        return sweep(amount, 1);
      case FillDirection::CounterClockwise:
        return sweep(amount, -1);
    }
  }
};

}  // namespace

void Image::setSprite(Handle<Sprite> sprite) {
  _sprite = sprite;
  prepareSpriteSoon();
}

void Image::setFillAmount(float amount) { _fillAmount = math::clamp01(amount); }

void Image::setMaterial(Handle<Material> material) {
  _material = material;
  // Keeps a material that a `shared_ptr` owns alive. For one without such an owner `lock` gives
  // null, and the handle alone remains.
  _materialShare = material ? material->weak_from_this().lock() : nullptr;
}

void Image::paint(DrawList& list, Color color, float pixelsPerUnit) {
  const Material* material = _material.get();
  const Color tint = material ? color * material->color() : color;
  const Painting painting{list, _sprite.get(), pictureArea(), tint, pixelsPerUnit, _spriteScale};
  if (painting.area.width <= 0 || painting.area.height <= 0) return;

  if (material && material->shader() == Shader::Additive) list.setBlend(DrawBlend::Additive);
  // The segments replace both the type and the fill amount. A stretch from 0.25 to 0.4 becomes a
  // part that starts at 0.25 and is 0.15 wide.
  if (material && material->shader() == Shader::SegmentedBar) {
    for (const Vector2 stretch : material->filledSegments()) painting.slice({stretch.x, 0, stretch.y - stretch.x, 1});
    return;
  }
  switch (_type) {
    case ImageType::Simple:
      return painting.cut({0, 0, 1, 1});
    case ImageType::Sliced:
      return painting.slice({0, 0, 1, 1});
    case ImageType::Tiled:
      return painting.tile();
    case ImageType::Filled:
      return painting.fill(_fillDirection, _fillAmount);
  }
}

void Image::onAttached() {
  Graphic::onAttached();
  // Authored values have not been through the setters, so they go through them here: a fill of 1.5
  // becomes 1, and the material gets its share.
  setFillAmount(_fillAmount);
  setMaterial(_material);
  prepareSpriteSoon();
}

// Asked again as it is first shown: a layout group, such as a shop tab's grid, may have resized its place since it was
// attached, and the picture asked for then would be of another density.
void Image::onCreated() {
  if (_preparedWhileHidden) prepareSpriteSoon();
}

void Image::prepareSpriteSoon() { waitingToPrepare().emplace_back(this); }

void Image::prepareWaitingSprites() {
  // The queue is swapped out first, so that an image queued meanwhile waits for the next call and
  // cannot upset the loop. Handles that have become empty are skipped.
  for (const Handle<Image> image : std::exchange(waitingToPrepare(), {})) {
    if (image) image->prepareSprite();
  }
}

void Image::prepareSprite() const {
  const Sprite* sprite = _sprite.get();
  // `tile` draws the sprite's texture itself and asks for no region, so a tiled image has nothing
  // to prepare.
  if (!sprite || _type == ImageType::Tiled) return;
  _preparedWhileHidden = !owner().isActiveInScene();
  const Matrix4& toWorld = owner().localToWorld();
  // The lengths of the object's x and y axes in the world. The larger one keeps an unevenly scaled
  // picture sharp both ways.
  float pixelsPerUnit = std::max(toWorld.column(0).magnitude(), toWorld.column(1).magnitude());
  // A template without a canvas of its own is shown under one once copied.
  if (owner().isTemplate() && !owner().componentInParents<Canvas>()) pixelsPerUnit *= Canvas::scaleFactor();
  const SpriteBorder border = sprite->border();
  const bool linear =
      _type == ImageType::Sliced || (_type == ImageType::Filled && _fillDirection != FillDirection::Clockwise &&
                                     _fillDirection != FillDirection::CounterClockwise);
  // `slice` draws a bordered sprite by its density, so that is what gets prepared; `cut` and
  // `sweep` look a region up by its size in pixels.
  if (linear && border.left + border.right + border.bottom + border.top > 0) {
    sprite->prepare(pixelsPerUnit * _spriteScale);
  } else {
    sprite->prepareCovering(pictureArea().size() * pixelsPerUnit);
  }
}

Rect Image::pictureArea() const {
  const Rect box = uiRect().rect();
  if (!_preserveAspect || !_sprite || _type == ImageType::Sliced || _type == ImageType::Tiled) return box;
  const Vector2 natural = _sprite->size();
  // The smaller ratio makes it fit: a sprite of 50 by 50 in a box of 200 by 100 grows by 2 to 100
  // by 100, centred.
  return Rect::fromCenter(box.center(), natural * std::min(box.width / natural.x, box.height / natural.y));
}

}  // namespace brisk
