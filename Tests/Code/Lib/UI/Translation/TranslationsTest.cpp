/*
 * Checks how the game picks its language, finds the text for a key and reports texts that are
 * missing or broken. The language comes from a stored preference or else from the device's locale,
 * and a key is looked up in the installed tables or in one YAML file per language. Locale,
 * preference and clipboard are shared state, so the helpers set the locale and reset Translations
 * before reading the language. The last test covers the prompt for machine translation and the
 * reading of its answer.
 */
#include <filesystem>
#include <fstream>

#include "Code/Lib/UI/Translation/MachineTranslation.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Engine/Core/Device.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Render/Text/TextLocale.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class TranslationsTest : public EngineTest {
 protected:
  // The locale outlives the test object, so it is put back for whatever runs next.
  ~TranslationsTest() override { Device::setLocale("en_US"); }

  static void choose(Language language) { Translations::languagePrefVal().set(static_cast<int>(language)); }

  // The reset has to follow the new locale, because it makes the language be worked out afresh.
  static Language languageAtStartOn(const char* locale) {
    Device::setLocale(locale);
    Translations::reset();
    return Translations::language().value();
  }

  // The files are written before the content is opened. A second call adds to the same folder, so
  // files from an earlier call stay in place.
  void openLanguageFiles(std::initializer_list<std::pair<std::string, std::string>> files) {
    const std::filesystem::path folder = std::filesystem::path(_content.path()) / "Common/Languages";
    std::filesystem::create_directories(folder);
    for (const auto& [language, yaml] : files) std::ofstream(folder / (language + ".yaml")) << yaml;
    Content::open(_content.path());
  }

  void install(const std::string& yaml) {
    Translations::setInstance(define<Translations>("asset: Translations\n" + yaml));
  }

 private:
  TemporaryFolder _content;
};

TEST_F(TranslationsTest, StartsInTheDevicesLanguageUnlessOneIsStored) {
  // Region matters for zh, where HK gives 39 and not 38, but de_AT is plain German. An unknown or
  // empty locale ends at 9.
  const std::pair<const char*, int> numbers[] = {{"hu_HU", 41}, {"zh", 38}, {"zh_HK", 39}, {"hi_IN", 40},
                                                 {"nb_NO", 24}, {"hr", 29}, {"af_ZA", 0},  {"de_AT", 14},
                                                 {"xx_YY", 9},  {"", 9}};
  for (const auto& [locale, number] : numbers) EXPECT_EQ(static_cast<int>(languageAtStartOn(locale)), number) << locale;

  choose(Language::Japanese);
  EXPECT_EQ(TextLocale::language(), "ja");
  EXPECT_EQ(languageAtStartOn("de_DE"), Language::Japanese);

  // Valid numbers run from 0 to 41, so each of these is rejected. The device's language is used
  // and also replaces the stored number, here with 14.
  for (const int nonsense : {-1, 42, 1 << 30}) {
    PreferenceStore::instance().setInt("translations.language", nonsense);
    EXPECT_EQ(languageAtStartOn("de_DE"), Language::German);
    EXPECT_EQ(Translations::languagePrefVal().value(), 14);
  }
}

TEST_F(TranslationsTest, FallsBackOnlyForKeysThatATableLacks) {
  install(R"(
_entries: {own: {English: Own}}
_inheritFrom:
  - _entries: {own: {German: Eigen}, both: {English: First}}
  - _entries: {both: {English: Second}, last: {English: Last}}
)");
  // A lookup stops at the first inherited table that has the key, whereas the merged entries()
  // shows the text of the later one.
  EXPECT_EQ(TranslationKey("both").get(), "First");
  EXPECT_EQ(TranslationKey("last").get(), "Last");
  EXPECT_EQ(Translations::instance()->entries()[TranslationKey("both")].toString(), "Second");
  choose(Language::German);
  // The table's own entry lacks German, and the inherited "Eigen" is still not used, because
  // falling back is decided by key and not by language.
  EXPECT_EQ(TranslationKey("own").get(), "own_???");
  EXPECT_EQ(TranslationKey("own").getEnglish(), "Own");

  const Findings findings = TranslationKey("own").validate(false);
  // One finding for each of the 42 languages except English, the only one with a text.
  ASSERT_EQ(findings.size(), 41U);
  EXPECT_EQ(findings[0].asString(), "Translation key 'own' for 'Afrikaans' not found in Translations");
  EXPECT_FALSE(TranslationKey("last").create());
  EXPECT_THAT(takeErrors(), ElementsAre("Translation key 'last' already exists"));

  EXPECT_THAT(mistakesIn("{asset: Translations, _inheritFrom: [{_inheritFrom: [Broken]}]}"), HasSubstr("themselves"));
}

TEST_F(TranslationsTest, LabelsFollowTheLanguageAndOnlyItsFileIsRead) {
  // The French file is not valid YAML, so reading it would fail the test. Polish has no file at
  // all and falls back to English.
  openLanguageFiles({{"English", "hat: Hat"}, {"German", "hat: Hut"}, {"French", "not: [even, yaml"}});
  EXPECT_EQ(languageAtStartOn("pl_PL"), Language::English);
  EXPECT_EQ(languageAtStartOn("de_DE"), Language::German);
  const IRxVal<std::string> entry = TranslationsEntry::inLanguageFiles("hat").getRx();
  EXPECT_EQ(entry.value(), "Hut");

  install("_languageFiles: true");
  const auto label = spawn<TextLabel>("{TextLabel: {}, TranslationsApplier: {_key: hat}}");
  const auto blank = spawn<TextLabel>("{TextLabel: {_text: x}, TranslationsApplier: {_key: none}}");
  runFrames();
  EXPECT_EQ(label->text(), "Hut");
  EXPECT_EQ(blank->text(), "");
  EXPECT_EQ(TranslationKey().get(), "_???");

  // No frame runs between the choice and the check, so the label has to follow the language at
  // once.
  choose(Language::English);
  EXPECT_EQ(label->text(), "Hat");
  choose(Language::Thai);
  // Without a Thai file the placeholder depends on who asks: the label puts the key in front, the
  // entry's observed value is bare, and get_() adds the language.
  EXPECT_EQ(label->text(), "hat_???");
  EXPECT_EQ(entry.value(), "???");
  EXPECT_EQ(TranslationsEntry::inLanguageFiles("hat").get_(), "???_Thai");

  // What was found, or not found, is kept only until other content is opened.
  openLanguageFiles({{"Thai", "hat: หมวก"}});
  EXPECT_EQ(TranslationsEntry::inLanguageFiles("hat").get_(), "หมวก");
}

TEST_F(TranslationsTest, TheContentCheckFindsBrokenTexts) {
  // The German file has a lost placeholder, a missing key, a private-use character and an extra
  // key. The doubled braces in 'brace' are no placeholder, so its plain x is not reported.
  openLanguageFiles({{"English", "level: Level {0}\nbuy: Buy\nhat: Hat\nbrace: '{{x}}'"},
                     {"German", "level: Stufe\nhat: \"\\U0010FFFD\"\nextra: Mehr\nbrace: x"}});
  Content::define("Label", "TextLabel: {}\nTranslationsApplier: {_key: typo}");
  EXPECT_THAT(Content::checkAll(),
              UnorderedElementsAre(EndsWith("German.yaml:1: 'level' has lost {0}"),
                                   EndsWith("Translation key 'buy' for 'German' not found in Translations"),
                                   HasSubstr("German.yaml:2: 'hat' has the character"),
                                   EndsWith("German.yaml:3: 'extra' is no key of the English file"),
                                   "Label.yaml:2: Translation key 'typo' for 'English' not found in Translations"));
}

TEST_F(TranslationsTest, AsksAMachineAndTakesItsAnswer) {
  TranslationsEntry entry;
  entry.copyGptScript("Hat", "");
  EXPECT_THAT(Device::clipboard(),
              StartsWith("I'm making a mobile game. Reply only in json. Translate this text 'Hat' to "
                         R"(these languages in this format: {"Afrikaans": "", "Arabic": "", )"));
  // Estonian follows Dutch directly: English is left out of the list, being the language of the
  // source text.
  EXPECT_THAT(Device::clipboard(), HasSubstr(R"("Dutch": "", "Estonian": "")"));
  EXPECT_THAT(Device::clipboard(), EndsWith(R"("Hungarian": ""})"));
  EXPECT_THAT(translationPrompt("Hat", "clothes"), HasSubstr("'Hat', context='clothes' to these"));

  // The three answers are empty, cut off and valid. The first two log an error and change nothing,
  // so French stays missing; the empty English text in the third does not overwrite "Hat".
  for (const char* answer : {"", R"({"French": "Chapeau")", R"({"German": "Hut", "English": ""})"}) {
    Device::setClipboard(answer);
    entry.pasteGptJson();
  }
  EXPECT_THAT(takeErrors(), ElementsAre("Clipboard is empty, cannot paste JSON", StartsWith("Failed to parse JSON: ")));
  EXPECT_EQ(entry.get(Language::German), "Hut");
  EXPECT_EQ(entry.get(Language::English), "Hat");
  EXPECT_EQ(entry.get(Language::French), "???_French");
}

}  // namespace
}  // namespace brisk
