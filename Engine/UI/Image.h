#pragma once

#include <memory>

#include "Engine/UI/Graphic.h"

namespace brisk {

class Material;
class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// The way in which a filled image grows. The two turning ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// A sprite tinted by the colour, or without a sprite a plain rectangle.
class Image final : public Graphic {
 public:
  Image() : Graphic(true) {}

  Handle<Sprite> sprite() const { return _sprite; }
  void setSprite(Handle<Sprite> sprite);
  ImageType type() const { return _type; }
  void setType(ImageType type) { _type = type; }
  /// Fits a simple or filled sprite into the rectangle instead of stretching it.
  bool preserveAspect() const { return _preserveAspect; }
  void setPreserveAspect(bool preserve) { _preserveAspect = preserve; }
  /// 0 to 1. A sprite with a border keeps its round end as it fills along a line; any other is cut.
  float fillAmount() const { return _fillAmount; }
  void setFillAmount(float amount);
  void setFillDirection(FillDirection direction) { _fillDirection = direction; }
  /// May be empty. Its colour tints the image, and its shader may make it additive or a segmented bar. A material that
  /// code has made lives for as long as the image holds it.
  Handle<Material> material() const { return _material; }
  void setMaterial(Handle<Material> material);

  void paint(DrawList& list, Color color, float pixelsPerUnit) override;
  void onAttached() override;
  void onCreated() override;

  /// Has the pictures that the images given a sprite or attached since the last call will ask for first rasterised
  /// ahead, where their sprites allow it. Once a frame, after the layout: a scene that starts attaches thousands of
  /// images, and their places have their sizes only then.
  static void prepareWaitingSprites();

 private:
  Rect pictureArea() const;
  void prepareSpriteSoon();
  void prepareSprite() const;

  Handle<Sprite> _sprite;
  ImageType _type = ImageType::Simple;
  bool _preserveAspect = false;
  /// Units per point of the sprite's border strips and tiles.
  float _spriteScale = 1;
  float _fillAmount = 1;
  FillDirection _fillDirection = FillDirection::Right;
  Handle<Material> _material;
  /// Its place may be laid out otherwise by the time that it is shown.
  mutable bool _preparedWhileHidden = false;
  AUTHORED_FIELDS_AFTER(Graphic, mayBeUnset(_sprite), _type, _preserveAspect, nonZero(_spriteScale), _fillAmount,
                        _fillDirection, mayBeUnset(_material));

  std::shared_ptr<Material> _materialShare;
};

}  // namespace brisk
