/*
 * Exercises sprites from their source to the draw list: how densely they are rasterised, how
 * pictures are prepared ahead on workers, how they are batched, and which SVG files the content
 * check refuses. Most tests write a Panel.svg into a temporary folder, open it as the content, and
 * then either load the sprite and read texels from its regions or compare the messages of the
 * check. Hand-made sprites that count or delay their rasterising stand in where the work itself is
 * observed. The order of calls matters, since a sprite keeps its pictures between calls.
 */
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

// At 10 pixels per unit the 40 by 20 box measures 4 by 2 in the world. SVG counts y downwards, so
// the red half lies on top. The lower half takes its blue from the root's color attribute, which a
// sprite's _color can replace.
constexpr const char* panel = R"(<?xml version="1.0"?><!-- red above, any colour below -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" data-border="8 4" data-pivot="0.5 0"
     data-pixels-per-unit="10" color="#00f">
  <rect width="40" height="10" fill="red"/><rect y="10" width="40" height="10" fill="currentColor"/>
</svg>)";

class SpriteTest : public EngineTest {
 protected:
  // The stream is a temporary, so the file is flushed and closed at the end of that statement,
  // before the content is opened. A second call overwrites the file and opens the folder again,
  // which is how one test tries many drawings.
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

// Reads one texel from the texture's own pixels, without a GL context or filtering. The fraction
// counts from the bottom left of the region and may go slightly past 1 to reach the padding, but
// the resulting texel must lie within the texture.
Color colorAt(const TextureRegion& region, Vector2 fraction) {
  Vector2 uv = region.uvAt(fraction);
  auto x = static_cast<std::size_t>(uv.x * static_cast<float>(region.texture->width()));
  auto y = static_cast<std::size_t>(uv.y * static_cast<float>(region.texture->height()));
  auto pixel = region.texture->pixels().subspan(4 * (y * region.texture->width() + x));
  return Color::fromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// Gives the width in texels of the picture alone, since the UV range leaves out the padding around
// it.
float pixelWidth(const TextureRegion& region) {
  return (region.uvMax.x - region.uvMin.x) * static_cast<float>(region.texture->width());
}

TEST_F(SpriteTest, AnSvgGivesItsMeasuresAndIsDrawnUpright) {
  Handle<Sprite> sprite = loadPanel();
  EXPECT_EQ(sprite->worldSize(), Vector2(4, 2));
  EXPECT_EQ(sprite->metrics().pivot, Vector2(0.5f, 0));
  EXPECT_EQ(sprite->border().right, 8);
  EXPECT_EQ(sprite->border().top, 4);

  // The second region is built from the texture alone, so the same probes also cover the picture
  // that is handed out as a whole texture.
  for (const TextureRegion& region : {sprite->region(1), TextureRegion{sprite->texture().get()}}) {
    EXPECT_EQ(colorAt(region, {0.5f, 0.9f}), Color::red());
    EXPECT_EQ(colorAt(region, {0.5f, 0.1f}), Color::blue());
  }
  // At density 1 the region is 40 texels wide, so 0.01 is 0.4 of a texel past the edge and
  // truncation lands on the first texel outside.
  EXPECT_EQ(colorAt(sprite->region(1), {1.01f, 1.01f}), Color::red()) << "the edge is repeated into the padding";

  // Only the half painted with currentColor follows _color; the half with a fill of its own stays
  // red.
  auto green = define<Sprite>("{asset: ColoredSprite, _svg: Panel, _color: '#00ff00'}");
  EXPECT_EQ(colorAt(green->region(1), {0.5f, 0.9f}), Color::red());
  EXPECT_EQ(colorAt(green->region(1), {0.5f, 0.1f}), Color::green());
}

TEST_F(SpriteTest, IsRasterisedAgainOnlyWhenItWouldBlurOrShimmer) {
  Handle<Sprite> sprite = loadPanel();
  // The order matters, because each request meets the picture left by the one before. The panel is
  // 40 wide, so 1.5 makes 60; 1.65 would want 66, but stretching 60 by a tenth is accepted, and
  // 0.9 would want 36 and still shrinks the 60. A density of 3 is too far up and makes 120. Zero
  // and NAN end at 20, which is density 0.5, and 1e9 ends at 640, which is density 16.
  const std::pair<float, float> widthsByDensity[]{{1.5f, 60}, {1.65f, 60}, {0.9f, 60}, {3, 120},
                                                  {0, 20},    {NAN, 20},   {1e9f, 640}};
  for (auto [density, width] : widthsByDensity) EXPECT_EQ(pixelWidth(sprite->region(density)), width) << density;
}

TEST_F(SpriteTest, OnePreparedForAnyDistanceShowsTheSamePictureAtHalvedSizes) {
  Handle<Sprite> sprite = loadPanel();
  sprite->prepareForAnyDistance();
  // Widths are powers of two here, and a request takes the smallest that is wide enough: 0.7 needs
  // 28 and gets 32, 1.2 needs 48 and gets 64, 3 needs 120 and gets 128. Zero gets the smallest,
  // 16.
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
  // Mutable because rasterise is const, yet has to count its calls.
  mutable int _rasterised = 0;
};

/// A grey sprite whose pictures a worker thread makes, and which tells on which thread that was.
class ThreadedSprite : public CountedSprite {
 public:
  /// Its jobs throw where `rasterise` would give a picture.
  explicit ThreadedSprite(bool fails = false) : _fails(fails) {}

  // Blocks until a job has begun, so a job must have been started first, or the test hangs. A
  // promise hands out its future once, so call this once per sprite at most.
  std::thread::id madeOn() const { return _madeOn->get_future().get(); }

 protected:
  std::function<Bitmap()> rasteriser(int width, int height) const override {
    // Captures copies and shared pointers instead of this, so a job that outlives its sprite
    // touches nothing that has been destroyed.
    return [width, height, madeOn = _madeOn, told = _told, fails = _fails] {
      // A sprite may run several jobs, but a promise accepts one value, so only the first job
      // reports. It does so before the throw below, so madeOn also returns for a job that fails.
      if (!told->exchange(true)) madeOn->set_value(std::this_thread::get_id());
      if (fails) throw std::runtime_error("no picture");
      // Grey 128 tells this picture from the white 255 that rasterise gives.
      return Bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 128)};
    };
  }

 private:
  bool _fails;
  std::shared_ptr<std::promise<std::thread::id>> _madeOn = std::make_shared<std::promise<std::thread::id>>();
  std::shared_ptr<std::atomic<bool>> _told = std::make_shared<std::atomic<bool>>(false);
};

using SpriteThreads = SpriteTest;

// The alias gives the threaded tests a suite name of their own while they use the same fixture.
// Densities 2 and 1.9 are close enough to be served by one picture.
TEST_F(SpriteThreads, APicturePreparedAheadIsMadeOnAWorkerAndTheFrameThatShowsItOnlyUploadsIt) {
  const ThreadedSprite sprite;
  sprite.prepare(2);
  sprite.prepare(1.9f);
  Sprite::startPrepared();
  EXPECT_NE(sprite.madeOn(), std::this_thread::get_id());
  // madeOn returns when the job begins, so the picture may still be in the making here. The count
  // of 0 below holds only if region waits for the worker instead of rasterising for itself.
  const TextureRegion region = sprite.region(2);
  EXPECT_EQ(pixelWidth(region), 40);
  EXPECT_EQ(colorAt(region, {0.5f, 0.5f}), Color::fromBytes(128, 128, 128, 128));
  EXPECT_EQ(sprite.rasterised(), 0);
}

TEST_F(SpriteThreads, APictureThatFailsAheadIsRasterisedAnewWhenItIsAskedForAgain) {
  // In the first round a worker meets the failure, in the second nothing has started the job when
  // region asks. Either way the first request throws and drops the failed job, and the second goes
  // through rasterise, giving 20 * 16 = 320 texels.
  for (const bool onWorker : {true, false}) {
    const ThreadedSprite sprite(true);
    // The highest density, so that no picture of the next density up is asked for besides.
    sprite.prepare(16);
    if (onWorker) {
      Sprite::startPrepared();
      // Waits until a worker has taken the job, so that region cannot be the first to run it.
      sprite.madeOn();
    }
    EXPECT_THROW(sprite.region(16), std::runtime_error) << onWorker;
    EXPECT_EQ(pixelWidth(sprite.region(16)), 320) << onWorker;
    EXPECT_EQ(sprite.rasterised(), 1) << onWorker;
  }
}

TEST_F(SpriteThreads, AnSvgMadeOnWorkersIsTheSameAndOneThatIsGoneMeanwhileHarmsNothing) {
  const Handle<Sprite> sprite = loadPanel();
  // The densities rise by a third or more each time, too much for one picture to be stretched into
  // the next, so each needs its own.
  constexpr std::array densities{1.f, 2.f, 3.f, 4.f, 6.f};
  for (const float density : densities) sprite->prepare(density);
  Sprite::startPrepared();
  for (const float density : densities) {
    const TextureRegion region = sprite->region(density);
    EXPECT_EQ(pixelWidth(region), 40 * density);
    EXPECT_EQ(colorAt(region, {0.5f, 0.9f}), Color::red()) << density;
    EXPECT_EQ(colorAt(region, {0.5f, 0.1f}), Color::blue()) << density;
  }

  // Queues larger pictures and then opens the content again while their jobs may still be running.
  // The sprite loaded afterwards has to come out right regardless of how far they got.
  for (const float density : densities) Content::load<Sprite>("Panel")->prepare(density * 2);
  Sprite::startPrepared();
  openWith(panel);
  EXPECT_EQ(colorAt(Content::load<Sprite>("Panel")->region(1), {0.5f, 0.9f}), Color::red());
}

TEST_F(SpriteTest, APreparedSpriteIsReadyWhenShownAndOneThatIsGoneIsPassedOver) {
  CountedSprite shown;
  auto gone = std::make_unique<CountedSprite>();
  // The sprite that will be gone is queued ahead of the other, so the preparation has to get past
  // it before it reaches the one that is shown.
  SpritePreparation::add(gone.get(), 2);
  SpritePreparation::add(&shown, 2);
  // The queue was given a plain pointer, so destroying the sprite here must also keep prepareSome
  // from using it.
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
    // The third vertex is the inner corner of the first patch, so with the drawing placed at the
    // origin its position equals the border's size.
    return list.vertices()[2].position.xy();
  };
  EXPECT_EQ(firstCorner({300, 100}), Vector2(8, 4));
  // Two borders of 8 need 16 but have 8, so both axes shrink by 8 / 16 = 0.5 and the corner keeps
  // its shape: 8 by 4 becomes 4 by 2.
  EXPECT_EQ(firstCorner({8, 100}), Vector2(4, 2));
}

TEST_F(SpriteTest, SpritesTextAndPlainShapesShareADrawCallUntilTheClipChanges) {
  Handle<Sprite> sprite = loadPanel();
  TextBlock label;
  label.setText("Play");
  DrawList list;
  // Six draws, with and without a picture and under two blends, have to end in one batch. Neither
  // the blend nor the kind of paint may therefore split a batch for shapes this small.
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

// Small shapes join the batch around them, but a rectangle of 500 by 500 covers enough pixels to
// be worth a batch with a simpler shader. The plain one gets Colors, the one with a picture gets
// Pictures, and the text on either side stays with Fields.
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
      {R"(<svg viewBox="0 0 9 9"><rect</svg>)", "Panel.svg:1: it is no well-formed SVG"},
      {"<svg/>", "needs a viewBox"},
      {R"(<svg viewBox="0 0 9 9" data-border="1 2 3"/>)", "cannot read data-border"},
      {R"(<svg viewBox="0 0 9 9" data-border="5"/>)", "does not fit"},
  };
  for (auto [svg, complaint] : cases) {
    openWith(svg);
    // ElementsAre with a single matcher also demands that there is exactly one mistake, so a
    // broken file may not set off a string of further complaints.
    EXPECT_THAT(Content::checkAll(), ElementsAre(testing::AllOf(HasSubstr("Panel.svg"), HasSubstr(complaint))));
  }
}

/// What the content check says of a drawing whose body, after the root element, is `body`.
class DrawingRulesTest : public SpriteTest {
 protected:
  std::vector<std::string> mistakesOfBody(const std::string& body, const std::string& viewBox = "0 0 40 20") {
    openWith("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox + "\">\n" + body + "\n</svg>");
    return Content::checkAll();
  }
};

TEST_F(DrawingRulesTest, WhatIsNotAmongTheAllowedIsRefusedAtItsLineHoweverItIsWritten) {
  // What is allowed is listed, and the rest is refused: elements first, then namespaces,
  // attributes and style properties. The style cases spell a property in other ways: in capitals,
  // with a comment inside, or as "fil\74 er", where CSS reads \74 as the letter t. Backslashes and
  // comments are refused as such, so the check does not have to decode them. Messages about
  // refused markup quote its first nine characters.
  const std::pair<std::string, std::string> cases[]{
      {"<defs><filter id=\"f\"><feGaussianBlur stdDeviation=\"2\"/></filter></defs>", ":2: <filter> is not among"},
      {"<circle r=\"1\"/>\n<feGaussianBlur stdDeviation=\"2\"/>", ":3: <feGaussianBlur> is not among"},
      {"<mask id=\"m\"><rect width=\"9\" height=\"9\"/></mask>", ":2: <mask> is not among"},
      {"<marker id=\"m\"><path d=\"M0 0h1\"/></marker>", ":2: <marker> is not among"},
      {"<pattern id=\"p\" width=\"1\" height=\"1\"/>", ":2: <pattern> is not among"},
      {"<image href=\"#a\" width=\"9\" height=\"9\"/>", ":2: <image> is not among"},
      {"<foreignObject width=\"9\" height=\"9\"/>", ":2: <foreignObject> is not among"},
      {"<script>alert(1)</script>", ":2: <script> is not among"},
      {"<g><svg viewBox=\"0 0 1 1\"/></g>", ":2: <svg> is not among"},
      {"<sodipodi:namedview/>", ":2: <sodipodi:namedview> is of a namespace"},
      {"<g xmlns:x=\"http://example.org/x\"/>", ":2: xmlns:x=\"http://example.org/x\" declares a namespace"},
      {"<circle r=\"1\"/>\n<circle r=\"1\" filter=\"url(#f)\"/>", ":3: filter=\"url(#f)\" is not among the attributes"},
      {"<circle r=\"1\" mask=\"url(#m)\"/>", "mask=\"url(#m)\" is not among the attributes"},
      {"<path d=\"M0 0h9\" marker-mid=\"url(#m)\"/>", "marker-mid=\"url(#m)\" is not among the attributes"},
      {"<circle r=\"1\" style=\"fill: red; filter : blur(2px)\"/>",
       ":2: style=\"fill: red; filter : blur(2px)\" sets "
       "\"filter\", which is not among the properties"},
      {"<circle r=\"1\" style=\"FILTER: blur(2px)\"/>", "sets \"filter\", which is not among the properties"},
      {"<circle r=\"1\" style=\"fil\\74 er: blur(3px)\"/>", "holds \"\\\", which style text may not"},
      {"<style>\ncircle { filter: drop-shadow(0 0 2px black) }</style>", ":3: the style sheet sets \"filter\""},
      {"<style>circle { filter/**/: blur(3px) }</style>", "the style sheet holds \"/*\", which style text may not"},
      {"<style>circle { fill: red } <!-- --> circle { filter: blur(3px) }</style>", "a comment in a style sheet"},
      {"<style><![CDATA[circle { filter: blur(3px) }]]></style>", "\"<![CDATA[\" is refused"},
      {"<style>@import url(#a);</style>", "holds \"@\""},
      {"<style>circle:not(.a) { fill: red }</style>", "selects \"circle:not(.a)\""},
      {"<style>circle { fill: red; clip-path: url(#c) }</style>", "give it on the element"},
      {"<?xml-stylesheet href=\"a.css\"?><circle r=\"1\"/>", "\"<?xml-sty\" is refused"},
      {"<circle r=\"1\"/>\n<?xml version=\"1.0\"?>", "\"<?xml ver\" is refused"},
      {"<use href=\"data:image/svg+xml,x\"/>", "must be \"#name\" of an element of the file"},
      {"<circle r=\"1\" fill=\"url(other.svg#a)\"/>", "only \"#name\" of an element of the file"},
      {"<circle r=\"1\" fill=\"var(--a)\"/>", "calls \"var(\""},
      {"<circle r=\"1\" transform=\"perspective(1)\"/>", "calls \"perspective(\""},
      {"<path d=\"M0 0h9\" stroke=\"#000\" style=\"stroke-miterlimit: 1e9\"/>", "must be a number from 1 to 100"},
  };
  for (const auto& [body, complaint] : cases) {
    EXPECT_THAT(mistakesOfBody(body), ElementsAre(AllOf(HasSubstr("Panel.svg"), HasSubstr(complaint)))) << body;
  }
  // In UTF-7, "+ADw-filter+AD4-" is "<filter>" to a reader that follows the declaration.
  openWith(R"(<?xml version="1.0" encoding="UTF-7"?><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"/>)");
  EXPECT_THAT(Content::checkAll(), ElementsAre(HasSubstr("Panel.svg:1: the XML declaration names an encoding other")));
}

TEST_F(DrawingRulesTest, WhatOurDrawingsUseAndWhatADesignerWouldAddPasses) {
  // The counterpart of the refusals: gradients, a clip path, a reused group, a style sheet with a
  // child selector and !important, and text with a tspan must all pass. The xlink prefix is
  // accepted because the same element declares it.
  const std::string drawing = R"svg(<!-- a badge -->
<defs>
  <linearGradient id="gold" x2="0" y2="1"><stop stop-color="#ffe066"/><stop offset="1" stop-color="#ffb81f"/></linearGradient>
  <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="20" cy="10" r="9"><stop stop-opacity="0.5"/></radialGradient>
  <clipPath id="left"><rect width="20" height="20"/></clipPath>
  <g id="dot"><circle r="1.5" fill="currentColor"/></g>
</defs>
<style>.ring, #face > ellipse { stroke: #23204a; stroke-width: 1.4px !important; fill: none }</style>
<ellipse id="face" class="ring" cx="20" cy="10" rx="9" ry="8" fill="url(#gold)" clip-path="url(#left)"/>
<use href="#dot" x="5" y="5"/><use xlink:href="#dot" x="35" y="5" transform="rotate(30 35 5)" xmlns:xlink="http://www.w3.org/1999/xlink"/>
<polyline points="1,1 3,3 5,1" stroke="red" stroke-dasharray="2, 1" stroke-linecap="round" fill-rule="evenodd"/>
<text x="20" y="18" font-family="Lato" font-size="12" font-weight="900" text-anchor="middle" paint-order="stroke">9<tspan dy="-2">+</tspan></text>)svg";
  EXPECT_THAT(mistakesOfBody(drawing), testing::IsEmpty());
  // An XML declaration is fine as long as it names UTF-8.
  openWith(R"(<?xml version="1.0" encoding="UTF-8"?><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"/>)");
  EXPECT_THAT(Content::checkAll(), testing::IsEmpty());
}

TEST_F(DrawingRulesTest, WhatTheRasteriserSizesOrDividesByIsBoundedAtItsEdges) {
  // The opening M is the first point, so the loop adds one fewer than asked for. Three points give
  // "M0 0l1 1l-1 0", a zigzag that stays one unit wide.
  const auto outlineOf = [](int points) {
    std::string outline = "<path d=\"M0 0";
    for (int i = 1; i < points; ++i) outline += i % 2 == 0 ? "l1 1" : "l-1 0";
    return outline + "\"/>";
  };
  // The root counts as the first level, so a depth of 24 is written as 23 groups.
  const auto nested = [](int depth) {
    std::string groups;
    for (int i = 1; i < depth; ++i) groups += "<g>";
    for (int i = 1; i < depth; ++i) groups += "</g>";
    return groups;
  };
  // The root's size is 40 by 20.
  const std::pair<std::string, std::string> cases[]{
      {"<text font-size=\"40\">W</text>", ""},
      {"<text font-size=\"40.01\">W</text>", "font-size=\"40.01\" is 40.01, but must lie from 0 to the drawing's size"},
      {"<text font-size=\"1e9\">W</text>", "must lie from 0 to the drawing's size, 40"},
      {"<text style=\"font-size: 2em\">W</text>", "must be a number of user units"},
      {"<circle r=\"9\" stroke=\"#000\" stroke-width=\"40px\"/>", ""},
      {"<circle r=\"9\" stroke=\"#000\" stroke-width=\"-1\"/>", "must lie from 0"},
      {"<circle r=\"9\" stroke=\"#000\" style=\"stroke-width: 41\"/>", "must lie from 0"},
      {"<circle r=\"9\" stroke=\"#000\" stroke-dasharray=\"0.2 0.2\"/>", ""},
      {"<circle r=\"9\" stroke=\"#000\" stroke-dasharray=\"0.2 0.1999\"/>", "add up to 0.4 or more"},
      {"<circle r=\"9\" stroke=\"#000\" stroke-dasharray=\"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\"/>",
       "16 numbers at most"},
      // 5 dashes a unit: with the root and the line, 19,997 and 20,002 elements, points and dashes.
      {"<line x2=\"3999\" stroke=\"#000\" stroke-dasharray=\"0.2 0.2\"/>", ""},
      {"<line x2=\"4000\" stroke=\"#000\" stroke-dasharray=\"0.2 0.2\"/>", "(each dash counting as a point)"},
      {outlineOf(2'000), ""},
      {outlineOf(2'001), "has 2001 points, more than the 2000 that one outline may have"},
      {nested(24), ""},
      {nested(25), "more than 24 deep"},
      {"<g transform=\"rotate(30) scale(16)\"><circle r=\"1\"/></g>", ""},
      {"<g transform=\"scale(16.01)\"><circle r=\"1\"/></g>", "<g> is drawn 16 to 16 times as large as written"},
      {"<g transform=\"scale(0.0625 1)\"><circle r=\"1\"/></g>", ""},
      {"<g transform=\"scale(1, 0.0624)\"><circle r=\"1\"/></g>", "may be drawn from 1/16 to 16 times"},
      {"<g transform=\"scale(4)\"><g transform=\"matrix(4.01 0 0 4 0 0)\"/></g>", "<g> is drawn 16 to 16"},
      {"<circle id=\"c\" r=\"1\" transform=\"scale(4)\"/><use href=\"#c\" transform=\"scale(4.01)\"/>",
       "<circle> is drawn 16 to 16"},
      {"<text transform=\"skewX(89)\">W</text>", "is drawn 0.0174 to 57.3 times"},
      {"<circle r=\"1\" transform=\"scale(1 2 3)\"/>", "gives a function other numbers than it takes"},
      {"<clipPath id=\"c\" clipPathUnits=\"userSpaceOnUse\"><text font-size=\"1\">W</text></clipPath>", ""},
      {"<clipPath id=\"c\" clipPathUnits=\"objectBoundingBox\"><text font-size=\"1\">W</text></clipPath>"
       "<rect width=\"40\" height=\"1e9\" clip-path=\"url(#c)\"/>",
       "clipPathUnits=\"objectBoundingBox\" must be \"userSpaceOnUse\""},
      // Small, so that a thousand letters paint less than the bound on what a drawing paints.
      {"<text font-size=\"2\">" + std::string(100, 'W') + "</text>", ""},
      {"<text>" + std::string(99, 'W') + "<tspan>WW</tspan></text>", "more than the 100 characters"},
  };
  for (const auto& [body, complaint] : cases) {
    const std::vector<std::string> mistakes = mistakesOfBody(body);
    // An empty complaint marks a drawing that must pass. It needs its own branch, since HasSubstr
    // of an empty string would match any message.
    if (complaint.empty()) {
      EXPECT_THAT(mistakes, testing::IsEmpty()) << body.substr(0, 80);
    } else {
      EXPECT_THAT(mistakes, ElementsAre(HasSubstr(complaint))) << body.substr(0, 80);
    }
  }
  openWith(R"(<svg viewBox="0 0 4097 10"/>)");
  EXPECT_THAT(Content::checkAll(), ElementsAre(HasSubstr("larger than the 4096 a side")));
  // Its units are a thousandth of its points, so that a dash of 1 would be drawn a thousand times shorter.
  openWith(R"(<svg viewBox="0 0 40000 40000" width="40" height="40"><line x2="4e4" stroke-dasharray="1"/></svg>)");
  EXPECT_THAT(Content::checkAll(), ElementsAre(HasSubstr("Panel.svg:1: <svg> is drawn 0.001 to 0.001 times")));
}

TEST_F(DrawingRulesTest, ADrawingThatWouldStallTheGameIsRefusedBeforeItIsDrawn) {
  // The spaces alone fill the 64 KB, so the root around them takes the file over the limit.
  std::string large(64 * 1024, ' ');
  // The file is short, but 250 uses of a group of 100 circles make 25,000 circles to go through,
  // so references have to be counted as often as they are drawn.
  std::string uses = R"(<g id="a">)";
  for (int i = 0; i < 100; ++i) uses += R"(<circle r="1"/>)";
  uses += "</g>";
  for (int i = 0; i < 250; ++i) uses += R"(<use href="#a"/>)";
  // Each clip path is itself clipped by the one before. The rectangle leads through c23 down to
  // c0, 24 clip paths, so depth has to be followed through references and not only through nested
  // tags.
  std::string chained = R"(<clipPath id="c0"><rect width="9" height="9"/></clipPath>)";
  for (int i = 1; i < 24; ++i) {
    chained += fmt::format(R"svg(<clipPath id="c{}" clip-path="url(#c{})"><rect width="9" height="9"/></clipPath>)svg",
                           i, i - 1);
  }
  chained += R"svg(<rect width="9" height="9" clip-path="url(#c23)"/>)svg";
  // The text and its 200 uses come to 201 * 100 = 20,100 letters, just over the limit even if a
  // letter counted only once.
  std::string texts = "<text id=\"t\">" + std::string(100, 'W') + "</text>";
  for (int i = 0; i < 200; ++i) texts += R"(<use href="#t"/>)";
  const std::pair<std::string, std::string> cases[]{
      {large, ":1: the SVG has more than the 64 KB that a drawing may have"},
      {texts, "would go through more than 20000 elements and points"},
      {uses, "would go through more than 20000 elements and points"},
      {chained, "more than 24 deep"},
      // An arc whose radii grow to reach its end, 10,000 long, cut by a dash list that the style sheet gives.
      {R"svg(<style>.d { stroke-dasharray: 0.2 0.2 }</style><path class="d" d="M0 0A1 1e-3 0 0 1 0 10" stroke="#000"/>)svg",
       "(each dash counting as a point)"},
      // A billion dashes, each drawn a ten-millionth as long as written: the game went on drawing it for minutes.
      {R"svg(<g transform="scale(1e-7)"><line x2="4e8" y2="4e8" stroke="#000" stroke-dasharray="0.4"/></g>)svg",
       ":2: <g> is drawn 1e-07 to 1e-07 times"},
  };
  for (const auto& [body, complaint] : cases) {
    EXPECT_THAT(mistakesOfBody(body), ElementsAre(HasSubstr(complaint))) << body.substr(0, 80);
  }
}

TEST_F(DrawingRulesTest, ADrawingThatWouldPaintTooMuchIsRefusedWithItsFigureBeforeItIsDrawn) {
  // 400 by 200, drawn at 2048 by 1024 pixels at most; the bound is 120 times its area.
  const std::string viewBox = "0 0 400 200";
  // The 9,000 rectangles below come to 14273 areas, so one costs about 1.586 times the drawing,
  // more than its plain area. Hence 75 of them make 118.9 and pass, while 76 make 120.5, which the
  // message rounds to 121.
  const std::string plain = R"svg(<rect width="400" height="200" fill-opacity=".5"/>)svg";
  const auto times = [](int count, const std::string& what) {
    std::string all;
    for (int i = 0; i < count; ++i) all += what;
    return all;
  };
  // Names a gradient that each case defines for itself, so the same four rectangles can be costed
  // with an upright and with a slanted one.
  const std::string filled = R"svg(<rect width="400" height="200" fill="url(#l)"/>)svg";
  const std::string radial = R"svg(<radialGradient id="r"><stop stop-color="red"/></radialGradient>)svg";
  std::string zigzag = "M0 0";
  // Points alternate between the top and the bottom, so every edge spans the full height. The
  // factor scatters x: i = 1 gives 7919 % 400 = 319 and i = 2 gives 238, so the path goes "M0
  // 0L319 200L238 0".
  for (int i = 1; i < 2'000; ++i) zigzag += fmt::format("L{} {}", i * 7919 % 400, i % 2 * 200);
  const std::pair<std::string, std::string> cases[]{
      // Like our backgrounds: a gradient sky, scenery, stars seen through, a frame.
      {R"svg(<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#5bb8ff"/></linearGradient>)svg"
       R"svg(<rect width="400" height="200" fill="url(#sky)"/><path d="M0 150q200-40 400 0v50H0z" fill="#6cc957"/>)svg"
       R"svg(<path d="M40 40h.1M80 30h.1" stroke="#fff" stroke-width="2" opacity=".8"/>)svg"
       R"svg(<rect x="2" y="2" width="396" height="196" rx="20" fill="none" stroke="#23204a" stroke-width="4"/>)svg",
       ""},
      {times(75, plain), ""},
      // Refused at the element that takes it past the bound.
      {times(75, plain) + "\n" + plain, ":3: drawing it would paint about 121 times its own area, more than the 120"},
      // A gradient costs by the pixels that it works out one by one: a slanted one each pixel, an upright one each row.
      {R"svg(<linearGradient id="l" x2="0" y2="1"/>)svg" + times(4, filled), ""},
      {R"svg(<linearGradient id="l" x2="1" y2="1"/>)svg" + times(4, filled), "would paint about 122 times"},
      // 9,000 rectangles through uses of uses.
      {R"svg(<defs><rect id="r" width="400" height="200"/></defs><g id="a">)svg" +
           times(90, R"svg(<use href="#r"/>)svg") + "</g>" + times(99, R"svg(<use href="#a"/>)svg"),
       "would paint about 14273 times"},
      {radial + times(100, R"svg(<rect width="400" height="200" fill="url(#r)"/>)svg"), "would paint about 5059 times"},
      // Each opacity takes a picture as large as the drawing, within the one around it.
      {times(22, R"svg(<g opacity=".9">)svg") + plain + times(22, "</g>"), "would paint about 288 times"},
      {times(600, R"svg(<g opacity=".9">)svg" + plain + "</g>"), "would paint about 3960 times"},
      {"<style>.d { opacity: .5 }</style>" + times(20, R"svg(<rect class="d" width="400" height="200"/>)svg"),
       "would paint about 140 times"},
      // Edges that all cross each other, which the rasteriser walks down every row.
      {R"svg(<path d=")svg" + zigzag + R"svg(" fill="none" stroke="#000"/>)svg", "would paint about 971 times"},
      // A letter may be several times as wide as its size, and of thousands of points, drawn or outlined.
      {R"svg(<text font-size="60">)svg" + times(100, "\uFDFD") + "</text>", ""},
      {R"svg(<text font-size="100">)svg" + times(100, "\uFDFD") + "</text>", "would paint about 134 times"},
      {times(10, R"svg(<text font-size="100"><tspan>)svg" + times(10, "W") + "</tspan></text>"),
       "would paint about 134 times"},
      {R"svg(<text font-size="10" stroke="#000" stroke-width="10">)svg" + times(100, "\uFDFD") + "</text>",
       "would paint about 151 times"},
      // The rasteriser looks through a gradient's stops for every pixel that it paints.
      {R"svg(<radialGradient id="r">)svg" + times(16, R"svg(<stop offset=".5"/>)svg") + "</radialGradient>" +
           R"svg(<rect width="400" height="200" fill="url(#r)"/>)svg",
       ""},
      {R"svg(<linearGradient id="l">)svg" + times(17, R"svg(<stop offset=".5"/>)svg") + "</linearGradient>",
       "<linearGradient> has more than the 16 stops that a gradient may have"},
  };
  // Nested opacities cost more than the same number side by side: 22 within each other come to
  // 288, about 13 each, while 600 siblings come to 3960, or 6.6 each.
  for (const auto& [body, complaint] : cases) {
    const std::vector<std::string> mistakes = mistakesOfBody(body, viewBox);
    if (complaint.empty()) {
      EXPECT_THAT(mistakes, testing::IsEmpty()) << body.substr(0, 80);
    } else {
      EXPECT_THAT(mistakes, ElementsAre(AllOf(HasSubstr("Panel.svg"), HasSubstr(complaint)))) << body.substr(0, 80);
    }
  }
}

TEST_F(SpriteTest, AFileThatOnlyLibrsvgFindsBrokenIsLoggedOnceInPlayAndRefusedByTheCheck) {
  // Its prefix is declared nowhere.
  openWith(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><use xlink:href="#a"/></svg>)");
  // Loads and asks again as three frames would. The failure must neither throw into the frame nor
  // be logged a second time.
  for (int frame = 0; frame < 3; ++frame) Content::load<Sprite>("Panel")->region(2);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Panel")));
  // The check draws at the highest density, 16, so a box of 9 units becomes 9 * 16 = 144 pixels a
  // side.
  EXPECT_THAT(Content::checkAll(), ElementsAre(HasSubstr("Panel.svg:1: drawing it at 144x144 pixels, the largest that "
                                                         "the game draws it at, fails: it threw: broken SVG")));
}

TEST_F(SpriteTest, AnIconIsFilledOutlinedAndFitted) {
  auto circle = define<Sprite>(R"({asset: GlyphSprite, _glyph: "\uf111", _color: "#ff0000", _outline: 4,
                                   _outlineColor: "#0000ff"})");
  TextureRegion region = circle->region(2);
  // The probes go from the centre outwards. The fill is red, and 7 percent in from the left and
  // from the top lies the blue outline, so the picture has room for it on both axes. The corner
  // lies outside the round shape and stays clear.
  EXPECT_EQ(colorAt(region, {0.5f, 0.5f}), Color::red());
  EXPECT_EQ(colorAt(region, {0.07f, 0.5f}), Color::blue());
  EXPECT_EQ(colorAt(region, {0.5f, 0.93f}), Color::blue());
  EXPECT_EQ(colorAt(region, {0.05f, 0.05f}), Color::clear());
}

}  // namespace
}  // namespace brisk
