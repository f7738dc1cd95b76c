#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Vector2Int.h"
#include "Engine/Render/Sprites/Bitmap.h"
#include "Engine/Render/Sprites/DrawList.h"

namespace brisk {

/// The strips of a sprite that keep their size when it is stretched, in points.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// A picture that can be rasterised at any size. Its own measures are in points, the units of the UI; a density is in
/// screen pixels per point. Nothing is rasterised until it is drawn.
class Sprite : public Asset {
 public:
  struct Metrics {
    Vector2 size{100, 100};
    SpriteBorder border;
    /// In fractions of the size from the bottom left; where a world sprite is attached.
    Vector2 pivot{0.5f, 0.5f};
    /// Points per world unit.
    float pixelsPerUnit = 100;
  };

  virtual Metrics metrics() const = 0;
  Vector2 size() const { return metrics().size; }
  SpriteBorder border() const { return metrics().border; }
  Vector2 worldSize() const;

  /// The largest picture that the game ever rasterises of the sprite, in pixels.
  Vector2Int largestPixels() const;
  /// The density of that picture, for a sprite whose size is `size`.
  static float highestDensityOf(Vector2 size);

  /// The sprite in the shared atlas, sharp at `density`. Cheap enough to ask every frame; valid for good.
  TextureRegion region(float density) const;
  /// Likewise, for the whole sprite covering this many pixels.
  TextureRegion regionCovering(Vector2 pixels) const;
  /// Has the picture that `region(density)` would make rasterised on a worker thread, if the sprite can be, so that the
  /// frame which first shows it finds it ready, and the one of the next density up, for a place that is laid out a
  /// little larger. They wait for the next drawn frame; a frame that asks for one before a worker has begun rasterises
  /// it itself, and one that is never asked for is never uploaded.
  void prepare(float density) const;
  /// Likewise, for `regionCovering`.
  void prepareCovering(Vector2 pixels) const;
  /// Hands what `prepare` asked for to the worker threads. Drawing calls it, so nothing is rasterised ahead unless the
  /// game is drawn.
  static void startPrepared();
  /// For a sprite that comes nearer and would be rasterised anew at each step: rasterises it once, large, and makes
  /// the smaller pictures from that. Later calls do nothing.
  void prepareForAnyDistance() const;
  /// The sprite alone in a repeating texture with mipmaps, for materials, tiles and particles. Its sides are powers of
  /// two, whatever the sprite's shape: a software rasteriser makes its code for sampling and for mipmaps anew for each
  /// way in which a side is or is not one, which takes some 70 ms each time.
  const std::shared_ptr<Texture>& texture() const;

  /// Adds the sprite stretched between two corners, its border strips unstretched (a sprite without a border is
  /// stretched as a whole). One point of them takes `unitsPerPoint` of the list's units, or less where the rectangle is
  /// too small for them. `pixelsPerUnit` is how many screen pixels one of the list's units covers.
  void drawSliced(DrawList& list, Vector2 min, Vector2 max, Color color, float pixelsPerUnit,
                  float unitsPerPoint = 1) const;

 protected:
  /// The whole sprite at exactly this size, or no pixels when it cannot be made yet: then it is asked for again.
  virtual Bitmap rasterise(int width, int height) const = 0;
  /// The same as a job that any thread may run, which must touch nothing that the main thread may change. Empty for a
  /// sprite that only the main thread can rasterise.
  virtual std::function<Bitmap()> rasteriser(int /*width*/, int /*height*/) const { return {}; }

 private:
  struct Ahead;

  float densityFor(float wanted) const;
  /// Within what may be magnified or reduced.
  const TextureRegion* known(float wanted) const;
  Vector2Int pixelsAt(float density) const;
  Bitmap rasteriseAt(float density) const;

  /// By density.
  mutable std::map<float, TextureRegion> _regions;
  mutable std::shared_ptr<Texture> _texture;
  mutable bool _isPreparedForAnyDistance = false;
  /// Pictures that `prepare` asked for.
  mutable std::vector<std::shared_ptr<Ahead>> _ahead;
};

}  // namespace brisk
