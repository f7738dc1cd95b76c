/*
 * Applies styles, looked up by id in tables, to an image and a label, and checks what is reported
 * when an id or the tables themselves are missing. The fixture defines the tables and spawns a
 * StyleApplier but does not install the tables, so each test chooses whether StyleSupplier has an
 * instance when the frames run.
 */
#include "Code/Lib/UI/Styles/StyleApplier.h"
#include "Code/Lib/UI/Styles/StyleTables.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StyleTest : public EngineTest {
 protected:
  StyleTest() {
    Content::open("Content");
    // Only accent is defined here; the other ids come from the base. Neither Coin nor Ink is in
    // either, so two of the entries below have nothing to apply.
    _tables = define<StyleTables>(R"({asset: StyleTables, _base: Common/Styles, _colors: {accent: "#000000"}})");
    _applier = spawn<StyleApplier>(R"(
Image: {_type: Sliced}
StyleApplier:
  _entries:
    - GraphicColor: {_id: accent, _target: .}
    - ImageSprite: {_id: Coin, _target: .}
    - GraphicColor: {_id: Ink, _target: Label}
    - ImageSprite: {_id: softCurrency, _target: .}
    - TextFontAsset: {_id: body, _target: Label}
children: {Label: {TextLabel: {}}}
)");
  }

  static std::vector<std::string> textsOf(const Findings& findings) {
    std::vector<std::string> texts;
    for (const Error& error : findings) texts.push_back(error.asString());
    return texts;
  }

  Handle<StyleTables> _tables;
  Handle<StyleApplier> _applier;
};

TEST_F(StyleTest, AppliesOnceAndSkipsMissingIds) {
  StyleSupplier::setInstance(_tables.get());
  runFrames();
  const auto image = _applier->owner().component<Image>();
  const auto label = _applier->owner().componentInChildren<TextLabel>();
  EXPECT_EQ(image->color(), Color::black());
  // This sprite comes from the id softCurrency and merely happens to be named Coin. Applying it
  // also turns the sliced image into a simple one that keeps its aspect, while the label stays
  // white because Ink is missing.
  EXPECT_EQ(image->sprite()->name(), "Coin");
  EXPECT_EQ(image->type(), ImageType::Simple);
  EXPECT_TRUE(image->preserveAspect());
  EXPECT_EQ(label->color(), Color::white());
  EXPECT_EQ(label->style().font, "Lato Bold");

  // A colour set later must survive the next frame, which shows that the styles are not applied
  // again.
  image->setColor(Color::white());
  runFrames();
  EXPECT_EQ(image->color(), Color::white());
}

TEST_F(StyleTest, WithoutTablesItLogsOnce) {
  runFrames(2);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("StyleSupplier.instance is null.")));
}

TEST_F(StyleTest, ChecksNameTheMissingIds) {
  EXPECT_THAT(textsOf(_applier->errors(*_tables)),
              ElementsAre("Failed to get sample value for `Coin`", "Failed to get sample value for `Ink`"));
  // errors() was given its tables, but validate() takes none and needs the shared instance.
  StyleSupplier::setInstance(_tables.get());
  EXPECT_TRUE(_applier->entries()[0]->validate().empty());
  EXPECT_THAT(textsOf(_applier->entries()[1]->validate()),
              ElementsAre("ID 'Coin' not found in ImageSprite. Available values: softCurrency, hardCurrency"));
  EXPECT_THAT(mistakesIn("{asset: StyleTables, _base: Broken}"), HasSubstr("cycle"));
}

TEST_F(StyleTest, AResetOffersAnEntryForEverythingThatCanBeStyled) {
  const auto applier = spawn<StyleApplier>("{TextLabel: {}, StyleApplier: {}}");
  applier->onEditorReset();
  std::vector<std::string_view> kinds;
  for (const auto& entry : applier->entries()) kinds.push_back(entry->kindName());
  // The object has a label and no image, so no ImageSprite entry is offered.
  EXPECT_THAT(kinds, ElementsAre("GraphicColor", "TextFontAsset", "TextFontMaterial"));
}

}  // namespace
}  // namespace brisk
