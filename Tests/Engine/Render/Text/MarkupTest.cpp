/*
 * Checks how markup is split into plain text and spans of scale and colour, for well-formed,
 * foreign and absurd tags.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Text/Markup.h"

namespace brisk {
namespace {

TEST(Markup, TagsNestAndHoldToTheEndWhenNotClosed) {
  Markup markup = Markup::parse("a<size=60%>b<color=red>c<color=#ffffff00>d</color>e</size>f");
  ASSERT_EQ(markup.text, "abcdef");

  const std::optional<Color> none;
  // Size and colour nest independently: closing the size before "f" restores a scale of 1 while
  // the red, never closed, goes on. Closing the inner colour brings back red, not none.
  const std::vector<std::pair<float, std::optional<Color>>> expected{
      {1, none},        {0.6f, none}, {0.6f, Color::red()}, {0.6f, Color{1, 1, 1, 0}}, {0.6f, Color::red()},
      {1, Color::red()}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(markup.spanAt(i).scale, expected[i].first) << i;
    EXPECT_EQ(markup.spanAt(i).color, expected[i].second) << i;
  }
}

TEST(Markup, WhatIsNoTagOfOursShowsAsText) {
  for (std::string_view text :
       {"<b>bold</b>", "1 < 2 > 0", "<size=60", "<size=60>", "<size=%>", "<size=-5%>", "<size=>", "<size=nan%>",
        "<color=#12345>", "<color=#gggggg>", "<color=>", "<>", "<<<", "&amp;"}) {
    Markup markup = Markup::parse(text);
    EXPECT_EQ(markup.text, text);
    EXPECT_EQ(markup.spans.size(), 1U) << text;
  }
}

TEST(Markup, SurvivesStrayAndAbsurdTags) {
  // Stray closing tags vanish. Of the two "<" the first stays as text, and the second opens the
  // tag.
  EXPECT_EQ(Markup::parse("</size></color>a<<color=red>").text, "a<");
  EXPECT_EQ(Markup::parse("<size=99999999%>a").spanAt(0).scale, Markup::maxScale);
  EXPECT_EQ(Markup::parse("<size=0%>a").spanAt(0).scale, Markup::minScale);
}

}  // namespace
}  // namespace brisk
