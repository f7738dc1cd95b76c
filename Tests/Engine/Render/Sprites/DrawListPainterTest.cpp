/*
 * Paints small draw lists into an off-screen target and compares single pixels with colours worked
 * out by hand. The fixture binds a 100 by 100 target and holds the list, view and painter; a test
 * fills the list, calls a paint method and then probes. Pixels are counted from the bottom left.
 */
#include <gtest/gtest.h>

#include "Engine/Host/OffscreenContext.h"
#include "Engine/Render/Gl/GlTarget.h"
#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Render/Sprites/DrawListPainter.h"
#include "Engine/Render/Sprites/DrawListSource.h"
#include "Engine/Render/Text/TextBlock.h"

namespace brisk {
namespace {

class DrawListPainterTest : public testing::Test {
 protected:
  static constexpr int side = 100;

  DrawListPainterTest() { _target.bind(side, side); }

  // Reads the whole target back at four bytes a pixel and ignores alpha. The tolerance of 0.02 is
  // about five steps of 255, enough for a half stored as 127 or 128.
  void expectPixel(std::size_t x, std::size_t y, Color expected) const {
    std::vector<std::uint8_t> pixels = _target.readPixels();
    const std::uint8_t* pixel = &pixels[4 * (y * side + x)];
    Vector3 error = Vector3(pixel[0], pixel[1], pixel[2]) / 255 - Vector3(expected.r, expected.g, expected.b);
    EXPECT_LT(error.magnitude(), 0.02f) << x << ", " << y;
  }

  // Declared first, so that it is made before the target and painter and destroyed after them.
  OffscreenContext _context;
  GlTarget _target{GlTarget::Kind::ColorOnly};
  DrawListPainter _painter;
  DrawList _list;
  DrawView _view{.screenSize = {side, side}, .viewProjection = Matrix4::perspective(90, 1, 0.1f, 100)};
};

TEST_F(DrawListPainterTest, BlendsAndClipsInPixelsFromTheBottomLeft) {
  _list.addRect({0, 0}, {side, side}, {}, Color::red());
  _list.addRect({0, 0}, {50, 50}, {}, Color::blue().withAlpha(0.5f));
  _list.setBlend(DrawBlend::Additive);
  // The clip spans rows 50 to 69, so green adds its half to row 69 and leaves row 70 red.
  _list.setClip(Rect{50, 50, 1e12f, 20});
  _list.addRect({0, 0}, {side, side}, {}, Color::green().withAlpha(0.5f));
  _painter.paintScreen(_list, _view);

  expectPixel(49, 49, {0.5f, 0, 0.5f});
  expectPixel(50, 69, {1, 0.5f, 0});
  expectPixel(50, 70, Color::red());
}

TEST_F(DrawListPainterTest, TextHasItsFillInsideItsOutline) {
  TextBlock block;
  block.setText("I");
  block.setStyle({.size = 80, .outline = 0.15f, .outlineColor = Color::blue()});
  block.setBox({side, side});
  _list.addRect({0, 0}, {side, side}, {}, Color::red());
  block.draw(_list, {0, 0}, Color::white());
  _painter.paintScreen(_list, _view);

  expectPixel(50, 50, Color::white());
  expectPixel(64, 50, Color::blue());
  expectPixel(72, 50, Color::red());
}

TEST_F(DrawListPainterTest, OnlyTheWorldPassIsFogged) {
  _list.addQuad({0, 0, 20}, Vector3::right(), Vector3::up(), {}, Color::red());
  // At depth 20, fog from 10 to 30 mixes by (20 - 10) / (30 - 10) = 0.5.
  _painter.paintWorld(_list, _view, {Color::blue(), 10, 30});
  expectPixel(50, 50, {0.5f, 0, 0.5f});
  _painter.paintOverWorld(_list, _view);
  expectPixel(50, 50, Color::red());
}

}  // namespace
}  // namespace brisk
