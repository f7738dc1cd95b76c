#include "Engine/Render/Sprites/Sprite.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <future>
#include <utility>

#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Worker.h"
#include "Engine/Render/Sprites/Atlas.h"
#include "Engine/Render/Texture.h"

namespace brisk {
namespace {

/// In pixels, for the longer side.
constexpr float smallestRaster = 16;
constexpr float largestRaster = 2048;
constexpr float largestTexture = 1024;
constexpr float textureDensity = 2;
constexpr float highestDensity = 16;

/// How far a raster may be magnified, and reduced, before another one is made. A press or a pop stays within this.
constexpr float magnificationAllowed = 1.15f;
constexpr float reductionAllowed = 2;

/// The next of ... 0.75, 1, 1.5, 2, 3, 4, 6 ..., which holds the densities of the usual screens exactly.
float roundUpDensity(float density) {
  float power = std::exp2(std::ceil(std::log2(density)));
  return density <= power * 0.75f ? power * 0.75f : power;
}

float longerSide(Vector2 size) { return std::max(size.x, size.y); }

/// Within what a sprite of this size is rasterised at.
float wantedDensity(Vector2 size, float density) {
  const float side = longerSide(size);
  return std::fmin(std::fmax(density, smallestRaster / side), Sprite::highestDensityOf(size));
}

float coveringDensity(Vector2 size, Vector2 pixels) {
  const Vector2 stretch{std::abs(pixels.x) / size.x, std::abs(pixels.y) / size.y};
  // A strip that is drawn very long must not become a huge raster.
  return std::min(longerSide(stretch), 2 * std::min(stretch.x, stretch.y));
}

/// A few, since a screen's first opening may want dozens of pictures, and the software rasteriser wants the other
/// cores.
constexpr int rasterThreads = 2;

Worker& rasterisers() {
  static Worker workers(rasterThreads);
  return workers;
}

/// The sprites whose pictures wait for a drawn frame to hand them to the workers.
std::vector<ObjectId>& waitingForDrawing() {
  static std::vector<ObjectId> sprites;
  return sprites;
}

const LoadTimeReset reset{"Sprite", [] { waitingForDrawing().clear(); }, ResetOrder::Engine};

/// Stands in for a picture that cannot be made yet.
const std::shared_ptr<Texture>& blankTexture() {
  static const auto blank = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>(4));
  return blank;
}

/// Where a sprite is cut along one axis, on the screen and in fractions of the sprite.
struct Cuts {
  std::array<float, 4> positions;
  std::array<float, 4> fractions;
};

Cuts cutsOf(float from, float to, float lowBorder, float highBorder, float size, float unitsPerPoint) {
  float step = math::sign(to - from) * unitsPerPoint;
  return {{from, from + lowBorder * step, to - highBorder * step, to}, {0, lowBorder / size, 1 - highBorder / size, 1}};
}

}  // namespace

/// A picture that `prepare` asked for. Whichever thread begins it first rasterises it: a worker, or the main thread
/// when a frame needs it before any worker has come to it.
struct Sprite::Ahead {
  float density = 0;
  std::function<Bitmap()> job;
  std::atomic<bool> begun = false;
  std::promise<Bitmap> promise;
  std::future<Bitmap> picture = promise.get_future();
  bool isPosted = false;

  /// False when another thread had begun.
  bool begin() { return !begun.exchange(true); }
};

Vector2 Sprite::worldSize() const {
  Metrics own = metrics();
  return own.size / own.pixelsPerUnit;
}

float Sprite::densityFor(float wanted) const {
  return std::min(roundUpDensity(wanted * 0.99f), highestDensityOf(size()));
}

float Sprite::highestDensityOf(Vector2 size) { return std::min(highestDensity, largestRaster / longerSide(size)); }

Vector2Int Sprite::largestPixels() const { return pixelsAt(highestDensityOf(size())); }

const TextureRegion* Sprite::known(float wanted) const {
  const auto known = _regions.lower_bound(wanted / magnificationAllowed);
  return known != _regions.end() && known->first <= wanted * reductionAllowed ? &known->second : nullptr;
}

TextureRegion Sprite::region(float density) const {
  const float wanted = wantedDensity(size(), density);
  if (const TextureRegion* found = known(wanted)) return *found;

  const float chosen = densityFor(wanted);
  Bitmap picture;
  // Only a picture of the very density that would be rasterised here, so that it looks the same.
  const auto ahead =
      std::find_if(_ahead.begin(), _ahead.end(), [chosen](const auto& each) { return each->density == chosen; });
  if (ahead == _ahead.end()) {
    picture = rasteriseAt(chosen);
  } else {
    // Out of the list first: one that fails is rasterised anew when it is asked for again, as any picture is.
    const std::shared_ptr<Ahead> taken = std::move(*ahead);
    _ahead.erase(ahead);
    // A worker that has begun is done sooner than the main thread would be.
    picture = taken->begin() ? taken->job() : taken->picture.get();
  }
  if (picture.pixels.empty()) return {.texture = blankTexture().get()};
  return _regions.emplace(chosen, Atlas::shared().add(picture)).first->second;
}

TextureRegion Sprite::regionCovering(Vector2 pixels) const { return region(coveringDensity(size(), pixels)); }

void Sprite::prepare(float density) const {
  const float wanted = wantedDensity(size(), density);
  if (known(wanted)) return;
  // The next density up too: the place may well be laid out a little larger by the time that it is shown.
  const float chosen = densityFor(wanted);
  bool isAsked = false;
  for (const float each : {chosen, densityFor(chosen * 1.05f)}) {
    if (std::any_of(_ahead.begin(), _ahead.end(), [each](const auto& ahead) { return ahead->density == each; })) {
      continue;
    }
    const Vector2Int pixels = pixelsAt(each);
    std::function<Bitmap()> job = rasteriser(pixels.x, pixels.y);
    if (!job) return;
    auto ahead = std::make_shared<Ahead>();
    ahead->density = each;
    ahead->job = std::move(job);
    _ahead.push_back(std::move(ahead));
    isAsked = true;
  }
  if (isAsked) waitingForDrawing().push_back(id());
}

void Sprite::prepareCovering(Vector2 pixels) const { prepare(coveringDensity(size(), pixels)); }

void Sprite::startPrepared() {
  for (const ObjectId id : std::exchange(waitingForDrawing(), {})) {
    const Sprite* sprite = Handle<Sprite>::fromId(id).get();
    if (!sprite) continue;
    for (const std::shared_ptr<Ahead>& ahead : sprite->_ahead) {
      if (std::exchange(ahead->isPosted, true)) continue;
      rasterisers().post([ahead] {
        if (!ahead->begin()) return;
        try {
          ahead->promise.set_value(ahead->job());
        } catch (...) {
          ahead->promise.set_exception(std::current_exception());
        }
      });
    }
  }
}

void Sprite::prepareForAnyDistance() const {
  if (std::exchange(_isPreparedForAnyDistance, true)) return;
  constexpr int halvings = 3;
  constexpr int multiple = 1 << halvings;
  float density = smallestRaster * multiple / longerSide(size());
  const auto pixelsFor = [&](float points) { return math::ceilToInt(points * density / multiple) * multiple; };
  Bitmap picture = rasterise(pixelsFor(size().x), pixelsFor(size().y));
  for (int halving = 0; halving <= halvings && !picture.pixels.empty(); ++halving, density /= 2) {
    if (halving > 0) picture = halved(picture);
    _regions.try_emplace(density, Atlas::shared().add(picture));
  }
}

const std::shared_ptr<Texture>& Sprite::texture() const {
  if (!_texture) {
    // A model that is painted with its own portrait asks for the texture again while it is being made.
    _texture = blankTexture();
    const Vector2 pixels = size() * std::min(textureDensity, largestTexture / longerSide(size()));
    const auto sideOf = [](float side) {
      return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(1, math::roundToInt(side)))));
    };
    Bitmap picture = rasterise(sideOf(pixels.x), sideOf(pixels.y));
    _texture.reset();
    if (picture.pixels.empty()) return blankTexture();
    _texture = std::make_shared<Texture>(picture.width, picture.height, std::move(picture.pixels));
    _texture->setWrap(Texture::Wrap::Repeat);
    _texture->setFilter(Texture::Filter::Mipmapped);
  }
  return _texture;
}

void Sprite::drawSliced(DrawList& list, Vector2 min, Vector2 max, Color color, float pixelsPerUnit,
                        float unitsPerPoint) const {
  Metrics own = metrics();
  const SpriteBorder& border = own.border;
  Vector2 strips{border.left + border.right, border.bottom + border.top};
  if (strips == Vector2::zero()) {
    list.addRect(min, max, regionCovering((max - min) * pixelsPerUnit), color);
    return;
  }

  TextureRegion whole = region(pixelsPerUnit * unitsPerPoint);
  // Both axes shrink alike, so that round corners stay round.
  for (int axis : {0, 1}) {
    if (strips[axis] > 0) unitsPerPoint = std::min(unitsPerPoint, std::abs(max[axis] - min[axis]) / strips[axis]);
  }
  Cuts across = cutsOf(min.x, max.x, border.left, border.right, own.size.x, unitsPerPoint);
  Cuts up = cutsOf(min.y, max.y, border.bottom, border.top, own.size.y, unitsPerPoint);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      Vector2 from{across.positions[column], up.positions[row]};
      Vector2 to{across.positions[column + 1], up.positions[row + 1]};
      if (from.x == to.x || from.y == to.y) continue;
      list.addRect(from, to,
                   whole.part({across.fractions[column], up.fractions[row]},
                              {across.fractions[column + 1], up.fractions[row + 1]}),
                   color);
    }
  }
}

Vector2Int Sprite::pixelsAt(float density) const {
  const Vector2 pixels = size() * density;
  return {std::max(1, math::roundToInt(pixels.x)), std::max(1, math::roundToInt(pixels.y))};
}

Bitmap Sprite::rasteriseAt(float density) const {
  const Vector2Int pixels = pixelsAt(density);
  return rasterise(pixels.x, pixels.y);
}

}  // namespace brisk
