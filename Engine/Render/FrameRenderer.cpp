#include "Engine/Render/FrameRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/EnabledList.h"
#include "Engine/Render/Gl/GlTarget.h"
#include "Engine/Render/Ground.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Pipeline/MeshDrawing.h"
#include "Engine/Render/Pipeline/MeshPainter.h"
#include "Engine/Render/Pipeline/MeshPasses.h"
#include "Engine/Render/Sky.h"
#include "Engine/Render/Sprites/Atlas.h"
#include "Engine/Render/Sprites/DrawListPainter.h"
#include "Engine/Render/Sprites/DrawPasses.h"
#include "Engine/Render/Sprites/ScreenCover.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Sprites/SpritePreparation.h"
#include "Engine/Render/Text/Glyph.h"
#include "Engine/Render/Text/Markup.h"
#include "Engine/Render/Text/TextStyle.h"
#include "Engine/Render/Text/Typeface.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

enum class Destination { Window, Offscreen };

/// In pixels: about what a model's icon takes on a screen.
constexpr int iconSide = 64;

DrawView drawViewOf(const Camera* camera) {
  if (camera == nullptr) return {.screenSize = Screen::size()};
  const SceneObject& pose = camera->owner();
  return {Screen::size(), camera->viewProjection(), pose.position(), pose.right(), pose.up(), pose.forward()};
}

/// Each takes a third of a millisecond, which is better spent at the start than whenever a new word or number shows.
void rasteriseCommonGlyphs() {
  const Markup common{"0123456789+-.,:/%!?abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"};
  const TextLayout layout = Typeface::of(TextStyle{}.font).shape(common, 1, std::nullopt);
  for (const TextLayout::PlacedGlyph& placed : layout.glyphs) placed.glyph->image();
}

/// One draw list for each paint, of a pixel that the frame paints over, and one of a sprite's own texture, which
/// repeats and has mipmaps.
std::vector<DrawList> onePixelOfEachPaint() {
  const TextureRegion blank = Atlas::shared().add({1, 1, std::vector<std::uint8_t>(4)});
  static const std::shared_ptr<Texture> tiled = [] {
    constexpr int side = 4;
    auto texture = std::make_shared<Texture>(side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side));
    texture->setWrap(Texture::Wrap::Repeat);
    texture->setFilter(Texture::Filter::Mipmapped);
    return texture;
  }();
  std::vector<DrawList> lists(4);
  lists[0].addRect({0, 0}, {1, 1}, {}, Color::white());
  lists[1].addRect({0, 0}, {1, 1}, blank, Color::white());
  lists[2].addFieldRect({0, 0}, {1, 1}, blank, Color::white(), 0.5f);
  lists[3].addRect({0, 0}, {1, 1}, {tiled.get(), {0, 0}, {2, 2}}, Color::white());
  return lists;
}

/// A frame is first collected, without any GL, and then painted.
class Frame {
 public:
  Frame() {
    rasteriseCommonGlyphs();
    paintEveryWayOnce();
  }

  void draw(Destination destination) {
    // What the images first shown in this frame asked for after its layout: the workers rasterise it while this
    // picture is collected, and the main thread takes only those that no worker has begun.
    Sprite::startPrepared();
    collect();
    const std::uint64_t drawCallsBefore = GlGeometry::drawCallsSoFar();
    const std::uint64_t trianglesBefore = GlGeometry::trianglesSoFar();
    paintScene();
    paintOverScene();
    deliver(destination);
    _stats = {static_cast<int>(GlGeometry::drawCallsSoFar() - drawCallsBefore),
              static_cast<int>(GlGeometry::trianglesSoFar() - trianglesBefore)};
    // After the picture, so that what this frame asked for is rasterised while the next ones are played.
    Sprite::startPrepared();
    SpritePreparation::prepareSome();
  }

  FrameStats stats() const { return _stats; }
  const GlTarget& finished() const { return _finished; }

 private:
  void collect() {
    const Camera* camera = Camera::main().get();
    _view = drawViewOf(camera);
    _coveredByUi.clear();
    for (const ScreenCover* cover : EnabledList<ScreenCover>::all()) {
      if (const std::optional<Rect> covered = cover->coveredRect()) _coveredByUi.push_back(*covered);
    }
    _view.coveredByUi = _coveredByUi;
    _lists.collect(_view);
    _sky.clear();
    _groundTop = 0;
    _meshes.begin({_view.viewProjection, _view.cameraPosition, Light::current(), Fog::color(), Fog::start(),
                   std::max(Fog::density(), 0.f)});
    if (camera == nullptr) return;
    if (Sky* sky = EnabledList<Sky>::newest()) sky->addTo(_sky, _view.cameraPosition, camera->farClip() / 2);
    if (const Ground* ground = EnabledList<Ground>::newest()) {
      ground->addTo(_meshes, camera->farClip());
      _groundTop = ground->coveredShare(*camera) * _view.screenSize.y;
    }
    for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::all()) renderer->drawing().addTo(_meshes);
    _meshes.sort();
  }

  void paintScene() {
    const SceneView& view = _meshes.view();
    _scene.bind(Screen::width(), Screen::height());
    MeshPainter::clear(view.fogColor.withAlpha(1));
    _meshPainter.paint(_sky, {.viewProjection = view.viewProjection}, MeshPainter::Depth::Ignored);
    _listPainter.paintScreen(_lists.list(DrawPass::BehindScene), _view, _groundTop);
    _meshes.paint(_meshPainter);
    const float fogEnd = view.fogDensity > 0 ? view.fogStart + 1 / view.fogDensity : 0;
    _listPainter.paintWorld(_lists.list(DrawPass::World), _view, {view.fogColor, view.fogStart, fogEnd});
  }

  /// What lies over the scene has smooth edges of its own, and is much cheaper without multisampling.
  void paintOverScene() {
    _finished.bind(Screen::width(), Screen::height());
    _scene.copyToBound();
    _listPainter.paintOverWorld(_lists.list(DrawPass::OverWorld), _view);
    _listPainter.paintScreen(_lists.list(DrawPass::Overlay), _view);
  }

  /// The driver makes its code for a way of painting where that is first used, which takes milliseconds each, so the
  /// start uses them all where nothing shows: each paint of a draw list in each pass, also of a sprite's own texture,
  /// whose mipmaps are made on the GPU, and the averaging of a model's icon, whose small target gets code of its own.
  void paintEveryWayOnce() {
    const DrawView view{.screenSize = Screen::size()};
    const std::vector<DrawList> lists = onePixelOfEachPaint();
    _scene.bind(Screen::width(), Screen::height());
    for (const DrawList& list : lists) {
      _listPainter.paintScreen(list, view);
      _listPainter.paintWorld(list, view, {});
    }
    _finished.bind(Screen::width(), Screen::height());
    _scene.copyToBound();
    for (const DrawList& list : lists) _listPainter.paintOverWorld(list, view);
    GlTarget iconSamples{GlTarget::Kind::MultisampledWithDepth};
    iconSamples.bind(iconSide, iconSide);
    GlTarget icon{GlTarget::Kind::ColorOnly};
    icon.bind(iconSide, iconSide);
    iconSamples.copyToBound();
  }

  /// Samples can only be averaged into a target of the same format, which the window need not have; hence the copy.
  void deliver(Destination destination) const {
    if (destination == Destination::Window) {
      GlTarget::bindWindow(Screen::width(), Screen::height());
      _finished.copyToBound();
    } else {
      glFinish();
    }
  }

  DrawView _view;
  std::vector<Rect> _coveredByUi;
  /// In pixels.
  float _groundTop = 0;
  DrawPasses _lists;
  MeshQueue _sky;
  MeshPasses _meshes;
  MeshPainter& _meshPainter = MeshPainter::shared();
  DrawListPainter _listPainter;
  GlTarget _scene{GlTarget::Kind::MultisampledWithDepth};
  GlTarget _finished{GlTarget::Kind::ColorOnly};
  FrameStats _stats;
};

Frame& frame() {
  static Frame instance;
  return instance;
}

}  // namespace

void FrameRenderer::draw() { frame().draw(Destination::Window); }

void FrameRenderer::drawOffscreen() { frame().draw(Destination::Offscreen); }

Screenshot FrameRenderer::capture() {
  drawOffscreen();
  return lastPicture();
}

Screenshot FrameRenderer::lastPicture() {
  const std::vector<std::uint8_t> bottomUp = frame().finished().readPixels();
  Screenshot shot{Screen::width(), Screen::height()};
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{shot.width} * 4;
  for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowBytes) {
    shot.pixels.insert(shot.pixels.end(), rowEnd - rowBytes, rowEnd);
  }
  return shot;
}

FrameStats FrameRenderer::stats() { return frame().stats(); }

void FrameRenderer::releaseContext() { GlName::abandonAll(); }

}  // namespace brisk
