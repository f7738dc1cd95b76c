/*
 * Checks that pictures packed into shared textures keep apart, and that they still show after the
 * GL context is replaced. The first test looks at the returned regions alone, while the second
 * draws one through a DrawList and its painter and reads the pixels back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "Engine/Host/OffscreenContext.h"
#include "Engine/Render/Gl/GlTarget.h"
#include "Engine/Render/Sprites/Atlas.h"
#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Render/Sprites/DrawListPainter.h"
#include "Engine/Render/Sprites/DrawListSource.h"

namespace brisk {
namespace {

TEST(Atlas, PicturesNeverOverlapAndSpillOntoNewPages) {
  Atlas atlas;
  std::vector<TextureRegion> placed;
  std::set<const Texture*> pages;
  for (int i = 0; i < 150; ++i) {
    // Both sides run from 1 to 400 in a scattered but repeatable order: i = 5 gives 1 + 485 % 400
    // = 86 by 306.
    int width = 1 + i * 97 % 400;
    int height = 1 + i * 61 % 400;
    TextureRegion region = atlas.add({width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)});
    Rect area = Rect::fromMinMax(region.uvMin, region.uvMax);
    for (const TextureRegion& other : placed) {
      // UV coordinates are relative to their own texture, so equal areas on two pages are no
      // collision.
      ASSERT_FALSE(other.texture == region.texture && area.overlaps(Rect::fromMinMax(other.uvMin, other.uvMax)));
    }
    placed.push_back(region);
    pages.insert(region.texture);
  }
  EXPECT_GT(pages.size(), 1U);
  EXPECT_LE(pages.size(), 4U);
}

TEST(Atlas, PicturesShowInEveryContextAlsoOnThePageSetUpAhead) {
  constexpr int side = 8;
  std::optional<OffscreenContext> context{std::in_place};
  Atlas atlas;
  atlas.prepareNextPage();
  std::vector<std::uint8_t> red;
  for (int pixel = 0; pixel < 4; ++pixel) red.insert(red.end(), {255, 0, 0, 255});
  const TextureRegion region = atlas.add({2, 2, red});
  for (int run = 0; run < 2; ++run) {
    // Destroys the first context before making the second, so nothing uploaded during the first
    // run can be counted on here.
    if (run > 0) context.emplace();
    GlTarget target{GlTarget::Kind::ColorOnly};
    target.bind(side, side);
    DrawList list;
    list.addRect({0, 0}, {side, side}, region, Color::white());
    DrawListPainter().paintScreen(list, {.screenSize = {side, side}});
    const std::vector<std::uint8_t> pixels = target.readPixels();
    EXPECT_EQ(std::vector(pixels.begin(), pixels.begin() + 4), std::vector<std::uint8_t>({255, 0, 0, 255}))
        << "in context " << run;
  }
}

}  // namespace
}  // namespace brisk
