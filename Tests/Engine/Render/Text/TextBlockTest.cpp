/*
 * Checks how text is shaped, wrapped, shrunk into a box and drawn. Most tests build a TextBlock
 * with blockOf() and compare its fitted size and extent with the preferred ones, while shaped()
 * and glyphsPerLine() go straight to the typeface and work in ems. Two pieces of state outlive a
 * block: the language in TextLocale, which a test sets back to "en" when it is done, and the
 * running count of shapings, of which only the difference across a few calls means anything.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Unicode.h"
#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Render/Text/Markup.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Render/Text/TextLocale.h"
#include "Engine/Render/Text/Typeface.h"

namespace brisk {
namespace {

TextBlock blockOf(std::string_view text, Vector2 box = {}, const TextStyle& style = {.size = 20}) {
  TextBlock block;
  block.setText(text);
  block.setStyle(style);
  block.setBox(box);
  return block;
}

DrawList drawn(const TextBlock& block) {
  DrawList list;
  block.draw(list, {0, 0}, Color::white());
  return list;
}

// Shapes at size 1 and without wrapping, so extents and positions are in ems.
TextLayout shaped(const std::string& markup) { return Typeface::of("").shape(Markup::parse(markup), 1, std::nullopt); }

TEST(TextBlock, HasFontsForEveryScriptAndNamesWhatIsMissing) {
  for (const char* text : {"Tiếng Việt ğşőłð", "Українська ўґ", "Ελληνικά", "العربية", "עברית", "ภาษาไทย", "हिन्दी",
                           "日本語のテキスト", "简体繁體", "한국어", "🎉\n\t"}) {
    EXPECT_THAT(Typeface::of("").missingCharacters(text), testing::IsEmpty()) << text;
  }
  // The code point has no glyph and occurs twice, but is to be reported once.
  EXPECT_THAT(Typeface::of("").missingCharacters("a\U00050000b\U00050000"), testing::ElementsAre("\U00050000"));
}

TEST(TextBlock, RightToLeftTextIsJoinedAndKeepsItsNumbersInOrder) {
  TextLayout layout = shaped("<color=red>بب</color> 12");
  ASSERT_TRUE(layout.lines[0].rightToLeft);
  // Glyphs are stored from left to right, so in a right-to-left line the number comes first. If
  // its digits were reversed, the first glyph would be a 2 instead of a 1.
  EXPECT_EQ(layout.glyphs[0].glyph, shaped("ب 1").glyphs[0].glyph);
  EXPECT_EQ(layout.glyphs.back().color, Color::red());
  // Joined letters take narrower forms, so two of them must stay clearly below twice the width of
  // a single one.
  EXPECT_LT(shaped("بب").extent.x, 1.8f * shaped("ب").extent.x);
}

TEST(TextBlock, AChangeOfLanguageChangesTheFaceOfSharedCharacters) {
  TextBlock block = blockOf("直");
  TextLocale::setLanguage("ja");
  Vector2 japanese = drawn(block).vertices()[0].uv;
  TextLocale::setLanguage("zh-CN");
  // The text is not set again in between, so the block itself has to notice the new language.
  EXPECT_NE(drawn(block).vertices()[0].uv, japanese);
  // The language is shared by all tests. The EXPECT checks above carry on after a failure, so this
  // line is still reached; an ASSERT would skip it.
  TextLocale::setLanguage("en");
}

TEST(TextBlock, WrapsBeforeItShrinksAndBreaksAWordOnlyAsALastResort) {
  TextBlock roomy = blockOf("Watch an ad to continue", {120, 100});
  EXPECT_EQ(roomy.fittedSize(), 20);
  EXPECT_FLOAT_EQ(roomy.fittedExtent().y, roomy.preferredHeight(120));
  EXPECT_FLOAT_EQ(roomy.fittedExtent().y, 2 * roomy.preferredSize().y);

  TextBlock tight = blockOf("Watch an ad to continue", {120, 36});
  // A line is 1.2 times the size high, so two lines in a height of 36 allow 36 / (2 * 1.2) = 15.
  EXPECT_FLOAT_EQ(tight.fittedSize(), 15);

  TextBlock word = blockOf("Geschwindigkeit", {80, 100});
  EXPECT_FLOAT_EQ(word.fittedExtent().x, 80);
  // Two lines would be 2.4 times the size high, so with the width filled the word must have shrunk
  // onto one line rather than been broken.
  EXPECT_LT(word.fittedExtent().y, 20);

  EXPECT_FALSE(word.breaksAWord());

  // With a minimum of 18 the word can't shrink far enough to fit in 80, which leaves breaking it
  // as the only way.
  TextBlock broken = blockOf("Geschwindigkeit", {80, 100}, {.size = 20, .minSize = 18});
  EXPECT_EQ(broken.fittedSize(), 18);
  EXPECT_LE(broken.fittedExtent().x, 80);
  EXPECT_TRUE(broken.breaksAWord());
}

/// How many glyphs each line holds when `text` is wrapped to `width` ems.
std::vector<std::size_t> glyphsPerLine(const std::string& text, float width, bool breaksWords = false) {
  const TextLayout layout = Typeface::of("").shape(Markup{text}, 1, Typeface::Wrapping{width, breaksWords});
  std::vector<std::size_t> counts;
  std::size_t start = 0;
  for (const TextLayout::Line& line : layout.lines) {
    // The end index counts through the whole layout, so the glyphs of a line are the difference
    // from the end of the line before.
    counts.push_back(line.endGlyph - start);
    start = line.endGlyph;
  }
  return counts;
}

TEST(TextBlock, JapaneseBreaksBetweenPhrasesWhereTheyFitAndKoreanOnlyBetweenWords) {
  using testing::ElementsAre;
  TextLocale::setLanguage("ja");
  // After the particle, not inside the kanji or the verb, since both phrases fit.
  EXPECT_THAT(glyphsPerLine("命中時に毒を与える", 5.5f), ElementsAre(4, 5));
  TextLocale::setLanguage("zh-CN");
  EXPECT_THAT(glyphsPerLine("手榴弹，再来一次", 5), ElementsAre(4, 4));
  TextLocale::setLanguage("ko");
  // A space at a break leaves no glyph behind: the first line has 3 + 1 + 2 = 6, where the 1 is
  // the space between its two words.
  EXPECT_THAT(glyphsPerLine("자리를 비운 동안 이만큼 모였어요", 6), ElementsAre(6, 6, 4));
  TextLocale::setLanguage("en");
}

// Decodes UTF-8 into whole characters, since the first or last byte of a line would say nothing
// about the character there. Each round moves on by the bytes that the decoder reports as used.
std::u32string charactersOf(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const unicode::Character character = unicode::firstOf(text.substr(at));
    characters.push_back(character.code);
    at += character.size;
  }
  return characters;
}

/// Whether a line of `lines` starts with what must not start one, ends with what must not end one, or holds one
/// character alone.
std::optional<std::string> brokenAgainstTheRules(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::u32string line = charactersOf(lines[i]);
    if (line.size() == 1 && lines.size() > 1) return "a character alone: " + lines[i];
    // The first line is exempt because its start is the start of the text and not a break. In the
    // same way the check below spares the end of the last line.
    if (i > 0 &&
        std::u32string_view(U"\u3002\u3001\uFF09\u300D\u30FC\u30C3\u30E3\u30E7\u3063\uFF0C").find(line.front()) !=
            std::u32string_view::npos) {
      return "a line starts with " + lines[i];
    }
    if (i + 1 < lines.size() && (line.back() == U'\uFF08' || line.back() == U'\u300C'))
      return "a line ends with " + lines[i];
  }
  return std::nullopt;
}

TEST(TextBlock, ChineseAndJapaneseWrapBetweenCharactersWithinTheirRulesWhenNoPhraseFits) {
  struct Case {
    const char* language;
    std::string text;
  };
  const std::vector<Case> cases{
      {"zh-CN", "在这里你可以用金币购买新的车辆和装饰品来打扮你的赛车"},
      {"zh-TW", "在這裡你可以用金幣購買新的車輛和裝飾品來打扮你的賽車"},
      {"zh-CN", "每天连续登录领取礼物（金币、宝石）「再来一次」吧。"},
      {"ja", "進行状況を再び保存できるようになりました"},
      {"ja", "シルクハットをかぶってグレネードランチャーで「ショットガン」を撃とう。"},
      {"ja", "きっとずっとやっぱりちょっとしゅっぱつ"},
  };
  for (const Case& one : cases) {
    TextLocale::setLanguage(one.language);
    // At size 20 these widths are 4.5 to 10 ems. The shortest text has 19 characters, about 380
    // wide, so even a width of 200 forces a break.
    for (const float width : {90.0f, 100.0f, 110.0f, 120.0f, 130.0f, 150.0f, 200.0f}) {
      // It may not shrink at all, so it has to wrap.
      TextBlock block = blockOf(one.text, {width, 400}, {.size = 20, .minSize = 20});
      SCOPED_TRACE(one.text + " in " + std::to_string(width));
      EXPECT_LE(block.fittedExtent().x, width);
      EXPECT_FALSE(block.breaksAWord());
      EXPECT_GT(block.shownLines().size(), 1u);
      EXPECT_EQ(brokenAgainstTheRules(block.shownLines()), std::nullopt);
    }
  }
  TextLocale::setLanguage("en");
}

TEST(TextBlock, KeepsToOneLineWhenThatCostsLittleSize) {
  // Two lines would allow the full 20, one line needs 18.
  const float oneLine = blockOf("Wooden chest").preferredSize().x;
  TextBlock slightly = blockOf("Wooden chest", {oneLine * 0.9f, 100});
  // The height of one line at the fitted size shows that the text did not wrap: 24 * 18 / 20 =
  // 21.6.
  EXPECT_FLOAT_EQ(slightly.fittedExtent().y, slightly.preferredSize().y * slightly.fittedSize() / 20);
  EXPECT_NEAR(slightly.fittedSize(), 18, 0.1f);

  // One line would need size 12 here, too much of a loss, so the text wraps and keeps its 20.
  TextBlock much = blockOf("Wooden chest", {oneLine * 0.6f, 100});
  EXPECT_EQ(much.fittedSize(), 20);
}

TEST(TextBlock, ASizeLimitShrinksWithoutShapingAndGivesBackTheSingleLine) {
  const float oneLine = blockOf("Wooden chest").preferredSize().x;
  TextBlock block = blockOf("Wooden chest", {oneLine * 0.6f, 100});
  const float twoLines = block.fittedExtent().y;
  // Taken after the first fit, so that whatever shaping the fit needed is already counted.
  const std::uint64_t before = Typeface::shapingsSoFar();
  block.setSizeLimit(16);
  EXPECT_EQ(block.fittedSize(), 16);
  EXPECT_EQ(block.sizeInBox(), 20);
  EXPECT_FLOAT_EQ(block.fittedExtent().y, twoLines * 16 / 20);
  // At 11 the single line takes 11 / 20 = 0.55 of its full width and fits in the 0.6 there is. At
  // 16 it would take 0.8, which is why two lines remained above.
  block.setSizeLimit(11);
  EXPECT_FLOAT_EQ(block.fittedExtent().y, block.preferredSize().y * 11 / 20);
  EXPECT_EQ(Typeface::shapingsSoFar(), before);
  // A limit above the size that fits in the box must not enlarge the text.
  block.setSizeLimit(30);
  EXPECT_EQ(block.fittedSize(), 20);
}

TEST(TextBlock, ABoxOfThePreferredSizeNeitherWrapsNorShrinks) {
  TextBlock block = blockOf("Start level 4\n<size=60%>Best: 12", {}, {.size = 23, .outline = 0.13f});
  // A box exactly as large as the text must count as large enough, so rounding must not tip it
  // into wrapping or shrinking.
  block.setBox(block.preferredSize());
  EXPECT_EQ(block.fittedSize(), 23);
  EXPECT_EQ(block.fittedExtent(), block.preferredSize());
  // The second line is at 60%, which makes 1 + 0.6 = 1.6 lines of 23 * 1.2 each.
  EXPECT_FLOAT_EQ(block.preferredSize().y, 23 * 1.2f * 1.6f);
}

TEST(TextBlock, UnchangedLabelsAndChangingNumbersCostNoShaping) {
  TextBlock label = blockOf("Watch an ad to continue", {120, 36});
  TextBlock number;
  auto play = [&] {
    for (int value = 0; value < 200; ++value) {
      label.setText("Watch an ad to continue");
      label.preferredHeight(120);
      drawn(label);
      number.setText(std::to_string(value));
      drawn(number);
    }
  };
  // The first round may shape. The second repeats the same 200 values, and the count must stand
  // still throughout.
  play();
  std::uint64_t before = Typeface::shapingsSoFar();
  play();
  EXPECT_EQ(Typeface::shapingsSoFar(), before);
}

TEST(TextBlock, NumbersLookTheSameAsWhenShaped) {
  for (const char* text : {"+1.2K", "7.4/10", "x47", "-100%", "12 / 40"}) {
    // Throws, and so fails the test, if the quick way can't set one of these texts.
    TextLayout quick = Typeface::of("").setNumber(text).value();
    TextLayout slow = shaped(text);
    ASSERT_EQ(quick.glyphs.size(), slow.glyphs.size());
    for (std::size_t i = 0; i < slow.glyphs.size(); ++i) {
      EXPECT_EQ(quick.glyphs[i].glyph, slow.glyphs[i].glyph) << text;
      EXPECT_NEAR(quick.glyphs[i].position.x, slow.glyphs[i].position.x, 1e-4) << text;
    }
  }
}

TEST(TextBlock, TransparentTextHasNoOutlineButKeepsItsRoom) {
  TextBlock block = blockOf("\n<color=#ffffff00>...", {}, {.size = 10, .outline = 0.13f, .shadow = 0.07f});
  EXPECT_TRUE(drawn(block).empty());
  // The leading line break makes two lines of 10 * 1.2, although nothing of them is drawn.
  EXPECT_FLOAT_EQ(block.preferredSize().y, 24);
}

// Trying each width from 1 to 199 moves the break through the text, so that it also falls next to
// the space that has a combining mark on it.
TEST(TextBlock, WrapsAroundASpaceThatCarriesAMark) {
  for (int points = 1; points < 200; ++points) {
    auto width = static_cast<float>(points);
    for (const char* text : {" \u0301\u0301\xFF \u202E-Wo", "12بด้ \u200Dש12", "ب \u0301直直Wo"}) {
      EXPECT_GT(blockOf(text).preferredHeight(width), 0);
      EXPECT_GT(blockOf(text, {width, 70}).fittedSize(), 0);
    }
  }
}

TEST(TextBlock, BadInputHarmsNothing) {
  using namespace std::string_literals;
  for (const std::string& text :
       {"a\xFF\xC3"s, "a\0b"s, "\xE2<color=red>\x82\xAC"s, "<size=900%>" + std::string(20000, 'W')}) {
    for (Vector2 box : {Vector2{0, 0}, Vector2{1, 1}, Vector2{-5, math::infinity}, Vector2{NAN, 1e30f}}) {
      EXPECT_FALSE(drawn(blockOf(text, box)).empty());
    }
  }
  EXPECT_EQ(blockOf("no size", {10, 10}, {.size = 0}).fittedExtent(), Vector2::zero());
}

}  // namespace
}  // namespace brisk
