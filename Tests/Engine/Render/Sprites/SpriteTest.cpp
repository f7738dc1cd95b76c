#include <fmt/core.h>

#include <array>
#include <atomic>
#include <fstream>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Sprites/SpritePreparation.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Render/Texture.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* panel = R"(<?xml version="1.0"?><!-- red above, any colour below -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" data-border="8 4" data-pivot="0.5 0"
     data-pixels-per-unit="10" color="#00f">
  <rect width="40" height="10" fill="red"/><rect y="10" width="40" height="10" fill="currentColor"/>
</svg>)";

class SpriteTest : public EngineTest {
 protected:
  void openWith(const std::string& svg) {
    std::ofstream(_folder.path() + "/Panel.svg") << svg;
    Content::open(_folder.path());
  }

  Handle<Sprite> loadPanel() {
    openWith(panel);
    return Content::load<Sprite>("Panel");
  }

 private:
  TemporaryFolder _folder;
};

Color colorAt(const TextureRegion& region, Vector2 fraction) {
  Vector2 uv = region.uvAt(fraction);
  auto x = static_cast<std::size_t>(uv.x * static_cast<float>(region.texture->width()));
  auto y = static_cast<std::size_t>(uv.y * static_cast<float>(region.texture->height()));
  auto pixel = region.texture->pixels().subspan(4 * (y * region.texture->width() + x));
  return Color::fromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

float pixelWidth(const TextureRegion& region) {
  return (region.uvMax.x - region.uvMin.x) * static_cast<float>(region.texture->width());
}

TEST_F(SpriteTest, AnSvgGivesItsMeasuresAndIsDrawnUpright) {
  Handle<Sprite> sprite = loadPanel();
  EXPECT_EQ(sprite->worldSize(), Vector2(4, 2));
  EXPECT_EQ(sprite->metrics().pivot, Vector2(0.5f, 0));
  EXPECT_EQ(sprite->border().right, 8);
  EXPECT_EQ(sprite->border().top, 4);

  for (const TextureRegion& region : {sprite->region(1), TextureRegion{sprite->texture().get()}}) {
    EXPECT_EQ(colorAt(region, {0.5f, 0.9f}), Color::red());
    EXPECT_EQ(colorAt(region, {0.5f, 0.1f}), Color::blue());
  }
  EXPECT_EQ(colorAt(sprite->region(1), {1.01f, 1.01f}), Color::red()) << "the edge is repeated into the padding";

  auto green = define<Sprite>("{asset: ColoredSprite, _svg: Panel, _color: '#00ff00'}");
  EXPECT_EQ(colorAt(green->region(1), {0.5f, 0.9f}), Color::red());
  EXPECT_EQ(colorAt(green->region(1), {0.5f, 0.1f}), Color::green());
}

TEST_F(SpriteTest, IsRasterisedAgainOnlyWhenItWouldBlurOrShimmer) {
  Handle<Sprite> sprite = loadPanel();
  const std::pair<float, float> widthsByDensity[]{{1.5f, 60}, {1.65f, 60}, {0.9f, 60}, {3, 120},
                                                  {0, 20},    {NAN, 20},   {1e9f, 640}};
  for (auto [density, width] : widthsByDensity) EXPECT_EQ(pixelWidth(sprite->region(density)), width) << density;
}

TEST_F(SpriteTest, OnePreparedForAnyDistanceShowsTheSamePictureAtHalvedSizes) {
  Handle<Sprite> sprite = loadPanel();
  sprite->prepareForAnyDistance();
  const std::pair<float, float> widthsByDensity[]{{0, 16}, {0.7f, 32}, {1.2f, 64}, {3, 128}};
  for (auto [density, width] : widthsByDensity) {
    EXPECT_EQ(pixelWidth(sprite->region(density)), width) << density;
    EXPECT_EQ(colorAt(sprite->region(density), {0.5f, 0.9f}), Color::red()) << density;
  }
}

/// A white sprite that counts how often it is rasterised.
class CountedSprite : public Sprite {
 public:
  Metrics metrics() const override { return {.size = {20, 10}}; }
  int rasterised() const { return _rasterised; }

 protected:
  Bitmap rasterise(int width, int height) const override {
    ++_rasterised;
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 255)};
  }

 private:
  mutable int _rasterised = 0;
};

/// A grey sprite whose pictures a worker thread makes, and which tells on which thread that was.
class ThreadedSprite : public CountedSprite {
 public:
  /// Its jobs throw where `rasterise` would give a picture.
  explicit ThreadedSprite(bool fails = false) : _fails(fails) {}

  std::thread::id madeOn() const { return _madeOn->get_future().get(); }

 protected:
  std::function<Bitmap()> rasteriser(int width, int height) const override {
    return [width, height, madeOn = _madeOn, told = _told, fails = _fails] {
      if (!told->exchange(true)) madeOn->set_value(std::this_thread::get_id());
      if (fails) throw std::runtime_error("no picture");
      return Bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 128)};
    };
  }

 private:
  bool _fails;
  std::shared_ptr<std::promise<std::thread::id>> _madeOn = std::make_shared<std::promise<std::thread::id>>();
  std::shared_ptr<std::atomic<bool>> _told = std::make_shared<std::atomic<bool>>(false);
};

using SpriteThreads = SpriteTest;

TEST_F(SpriteThreads, APicturePreparedAheadIsMadeOnAWorkerAndTheFrameThatShowsItOnlyUploadsIt) {
  const ThreadedSprite sprite;
  sprite.prepare(2);
  sprite.prepare(1.9f);
  Sprite::startPrepared();
  EXPECT_NE(sprite.madeOn(), std::this_thread::get_id());
  const TextureRegion region = sprite.region(2);
  EXPECT_EQ(pixelWidth(region), 40);
  EXPECT_EQ(colorAt(region, {0.5f, 0.5f}), Color::fromBytes(128, 128, 128, 128));
  EXPECT_EQ(sprite.rasterised(), 0);
}

TEST_F(SpriteThreads, APictureThatFailsAheadIsRasterisedAnewWhenItIsAskedForAgain) {
  for (const bool onWorker : {true, false}) {
    const ThreadedSprite sprite(true);
    // The highest density, so that no picture of the next density up is asked for besides.
    sprite.prepare(16);
    if (onWorker) {
      Sprite::startPrepared();
      sprite.madeOn();
    }
    EXPECT_THROW(sprite.region(16), std::runtime_error) << onWorker;
    EXPECT_EQ(pixelWidth(sprite.region(16)), 320) << onWorker;
    EXPECT_EQ(sprite.rasterised(), 1) << onWorker;
  }
}

TEST_F(SpriteThreads, AnSvgMadeOnWorkersIsTheSameAndOneThatIsGoneMeanwhileHarmsNothing) {
  const Handle<Sprite> sprite = loadPanel();
  constexpr std::array densities{1.f, 2.f, 3.f, 4.f, 6.f};
  for (const float density : densities) sprite->prepare(density);
  Sprite::startPrepared();
  for (const float density : densities) {
    const TextureRegion region = sprite->region(density);
    EXPECT_EQ(pixelWidth(region), 40 * density);
    EXPECT_EQ(colorAt(region, {0.5f, 0.9f}), Color::red()) << density;
    EXPECT_EQ(colorAt(region, {0.5f, 0.1f}), Color::blue()) << density;
  }

  for (const float density : densities) Content::load<Sprite>("Panel")->prepare(density * 2);
  Sprite::startPrepared();
  openWith(panel);
  EXPECT_EQ(colorAt(Content::load<Sprite>("Panel")->region(1), {0.5f, 0.9f}), Color::red());
}

TEST_F(SpriteTest, APreparedSpriteIsReadyWhenShownAndOneThatIsGoneIsPassedOver) {
  CountedSprite shown;
  auto gone = std::make_unique<CountedSprite>();
  SpritePreparation::add(gone.get(), 2);
  SpritePreparation::add(&shown, 2);
  gone.reset();
  SpritePreparation::prepareSome();
  EXPECT_EQ(shown.rasterised(), 1);
  EXPECT_EQ(pixelWidth(shown.region(2)), 40);
  EXPECT_EQ(pixelWidth(shown.region(1)), 40) << "a place half as large takes the same picture";
  EXPECT_EQ(shown.rasterised(), 1);
}

TEST_F(SpriteTest, BordersKeepTheirSizeUntilThereIsNoRoom) {
  Handle<Sprite> sprite = loadPanel();
  auto firstCorner = [&](Vector2 size) {
    DrawList list;
    sprite->drawSliced(list, {0, 0}, size, Color::white(), 1);
    return list.vertices()[2].position.xy();
  };
  EXPECT_EQ(firstCorner({300, 100}), Vector2(8, 4));
  EXPECT_EQ(firstCorner({8, 100}), Vector2(4, 2));
}

TEST_F(SpriteTest, SpritesTextAndPlainShapesShareADrawCallUntilTheClipChanges) {
  Handle<Sprite> sprite = loadPanel();
  TextBlock label;
  label.setText("Play");
  DrawList list;
  for (DrawBlend blend : {DrawBlend::Alpha, DrawBlend::Additive}) {
    list.setBlend(blend);
    list.addRect({0, 0}, {9, 9}, {}, Color::white());
    sprite->drawSliced(list, {0, 0}, {90, 40}, Color::white(), 2);
    label.draw(list, {0, 0}, Color::white());
  }
  EXPECT_EQ(list.batches().size(), 1U);

  list.setClip(Rect{0, 0, 5, 5});
  label.draw(list, {0, 0}, Color::white());
  EXPECT_EQ(list.batches().size(), 2U);
}

TEST_F(SpriteTest, ALargeRectangleKeepsTheCheapestShaderThatCanPaintIt) {
  TextBlock label;
  label.setText("Play");
  DrawList list;
  label.draw(list, {0, 0}, Color::white());
  list.addRect({0, 0}, {500, 500}, {}, Color::white());
  list.addRect({0, 0}, {500, 500}, loadPanel()->region(1), Color::white());
  label.draw(list, {0, 0}, Color::white());

  using enum DrawList::Paint;
  std::vector<DrawList::Paint> paints;
  for (const DrawList::Batch& batch : list.batches()) paints.push_back(batch.paint);
  EXPECT_EQ(paints, std::vector({Fields, Colors, Pictures, Fields}));
}

TEST_F(SpriteTest, TheContentCheckNamesABrokenFile) {
  const std::pair<const char*, const char*> cases[]{
      {"", "broken SVG"},
      {R"(<svg viewBox="0 0 9 9"><rect</svg>)", "broken SVG"},
      {"<svg/>", "needs a viewBox"},
      {R"(<svg viewBox="0 0 9 9" data-border="1 2 3"/>)", "cannot read data-border"},
      {R"(<svg viewBox="0 0 9 9" data-border="5"/>)", "does not fit"},
  };
  for (auto [svg, complaint] : cases) {
    openWith(svg);
    EXPECT_THAT(Content::checkAll(), ElementsAre(testing::AllOf(HasSubstr("Panel.svg"), HasSubstr(complaint))));
  }
}

TEST_F(SpriteTest, ADrawingThatWouldStallTheGameIsRefusedBeforeItIsDrawn) {
  std::string circles = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">)";
  for (int i = 0; i < 400'000; ++i) circles += R"(<circle cx="4" cy="4" r="1"/>)";
  circles += "</svg>";
  std::string uses = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><g id="a0"><circle r="1"/></g>)";
  for (int i = 1; i <= 30; ++i) {
    uses += fmt::format(R"(<g id="a{0}"><use href="#a{1}"/><use href="#a{1}"/></g>)", i, i - 1);
  }
  uses += "</svg>";
  std::string path = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><path d="M0 0L)";
  for (int i = 0; i < 30'000; ++i) path += i % 2 == 0 ? "9,.5 " : "-1e-1-.5.5 ";
  path += R"("/></svg>)";
  for (const std::string& svg : {circles, uses, path}) {
    openWith(svg);
    EXPECT_THAT(Content::checkAll(), ElementsAre(HasSubstr("would stall the game")));
  }
}

TEST_F(SpriteTest, AFilterIsRefusedAtItsLineSinceItCostsByThePixelsItCovers) {
  const std::string start = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\">\n";
  const std::pair<std::string, std::string> cases[]{
      {"<defs><filter id=\"f\"><feGaussianBlur stdDeviation=\"2\"/></filter></defs>\n<circle r=\"1\"/>", "line 2 "},
      {"<circle r=\"1\"/>\n<circle r=\"1\" filter=\"url(#f)\"/>", "line 3 "},
      {"<circle r=\"1\" style=\"fill: red; filter : blur(2px)\"/>", "line 2 "},
      {"<style>\ncircle { filter: drop-shadow(0 0 2px black) }</style><circle r=\"1\"/>", "line 3 "},
  };
  for (const auto& [body, line] : cases) {
    openWith(start + body + "</svg>");
    EXPECT_THAT(Content::checkAll(), ElementsAre(AllOf(HasSubstr(line), HasSubstr("holds a filter")))) << body;
  }
  openWith(start + "<circle r=\"1\" filter=\"none\" style=\"filter: none\"/></svg>");
  EXPECT_THAT(Content::checkAll(), testing::IsEmpty());
}

TEST_F(SpriteTest, ABrokenFileIsLoggedOnceInPlay) {
  openWith(R"(<svg viewBox="0 0 9 9"><rect</svg>)");
  for (int frame = 0; frame < 3; ++frame) Content::load<Sprite>("Panel")->region(2);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Panel")));
}

TEST_F(SpriteTest, AnIconIsFilledOutlinedAndFitted) {
  auto circle = define<Sprite>(R"({asset: GlyphSprite, _glyph: "\uf111", _color: "#ff0000", _outline: 4,
                                   _outlineColor: "#0000ff"})");
  TextureRegion region = circle->region(2);
  EXPECT_EQ(colorAt(region, {0.5f, 0.5f}), Color::red());
  EXPECT_EQ(colorAt(region, {0.07f, 0.5f}), Color::blue());
  EXPECT_EQ(colorAt(region, {0.5f, 0.93f}), Color::blue());
  EXPECT_EQ(colorAt(region, {0.05f, 0.05f}), Color::clear());
}

}  // namespace
}  // namespace brisk
