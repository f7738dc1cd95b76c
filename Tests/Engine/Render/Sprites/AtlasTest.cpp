#include <gtest/gtest.h>

#include <set>

#include "Engine/Render/Sprites/Atlas.h"

namespace brisk {
namespace {

TEST(Atlas, PicturesNeverOverlapAndSpillOntoNewPages) {
  Atlas atlas;
  std::vector<TextureRegion> placed;
  std::set<const Texture*> pages;
  for (int i = 0; i < 150; ++i) {
    int width = 1 + i * 97 % 400;
    int height = 1 + i * 61 % 400;
    TextureRegion region = atlas.add({width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)});
    Rect area = Rect::fromMinMax(region.uvMin, region.uvMax);
    for (const TextureRegion& other : placed) {
      ASSERT_FALSE(other.texture == region.texture && area.overlaps(Rect::fromMinMax(other.uvMin, other.uvMax)));
    }
    placed.push_back(region);
    pages.insert(region.texture);
  }
  EXPECT_GT(pages.size(), 1U);
  EXPECT_LE(pages.size(), 4U);
}

}  // namespace
}  // namespace brisk
