#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Apps/Shared/GameCatalogue.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Apps/Shared/Playtest/Script.h"
#include "Code/Economy/Currencies.h"
#include "Code/Lib/UI/Translation/Language.h"
#include "Code/Lib/UI/Translation/LanguageFile.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Unicode.h"
#include "Engine/Core/Vector2Int.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Render/Text/TextLocale.h"
#include "Engine/Render/Text/Typeface.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout/UiLayout.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiQuery.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Support/FullDisk.h"
#include "Tests/Support/ScreenShapes.h"

namespace brisk {
namespace {

// The screens are played in German, whose texts read, in the marked content, as themselves led by the number of their
// key, all in characters that take no room and break no line, so that the screens are laid out as they are in German.
// A text that code took in English, whatever the language, then stands out unmarked.
constexpr Language played = Language::German;
constexpr std::string_view opening = "\u2061";
constexpr std::string_view between = "\u2062";
constexpr std::string_view closing = "\u2063";
constexpr std::string_view zero = "\u2060";
constexpr std::string_view one = "\uFEFF";
constexpr int bitsOfANumber = 14;

/// The smallest text that a player can read: a phone's smallest type, 11 dp, which is 11 units of the design 360 wide.
constexpr float floorInUnits = 11;

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + '"';
}

/// A copy of the content in which every text of the language played carries its key, so that a label tells which
/// texts it is made of whatever the code did to put them together.
class MarkedContent {
 public:
  MarkedContent() {
    std::filesystem::copy("Content", _folder.path(), std::filesystem::copy_options::recursive);
    const std::string file = fmt::format("Common/Languages/{}.yaml", enumName(played));
    const LanguageFile base("Content/" + file);
    const LanguageFile english("Content/Common/Languages/English.yaml");
    for (const auto& [key, line] : english.lines()) {
      if (!line.text.empty()) _byEnglish.emplace(line.text, key);
    }
    std::ofstream marked(_folder.path() + "/" + file);
    for (const auto& [key, line] : base.lines()) {
      _base.emplace(key, line.text);
      std::string number;
      for (int bit = bitsOfANumber - 1; bit >= 0; --bit) number += (_keys.size() >> bit) & 1 ? one : zero;
      _keys.push_back(key);
      const std::string text =
          line.text.empty() ? "" : fmt::format("{}{}{}{}{}", opening, number, between, line.text, closing);
      marked << key << ": " << quoted(text) << "\n";
    }
  }

  const std::string& folder() const { return _folder.path(); }
  /// In the language played.
  const std::string& text(const std::string& key) const { return _base.at(key); }

  /// The text that a label made of `marked` shows in `language`; nothing when a text lacks that language.
  std::optional<std::string> in(Language language, std::string_view marked) const {
    std::string out;
    for (std::size_t at = 0; at < marked.size();) {
      const std::size_t open = marked.find(opening, at);
      out += marked.substr(at, open - at);
      if (open == std::string_view::npos) break;
      const std::size_t close = closingOf(marked, open);
      const std::string_view inside = marked.substr(open + opening.size(), close - open - opening.size());
      const std::size_t split = inside.find(between);
      const std::optional<std::string> text =
          filled(language, keyOf(inside.substr(0, split)), inside.substr(split + between.size()));
      if (!text) return std::nullopt;
      out += *text;
      at = close + closing.size();
    }
    return out;
  }

  /// The keys whose English text `marked` shows as it stands, outside the marks: a name that code took in English.
  std::vector<std::string> englishLeftIn(std::string_view marked) const {
    std::vector<std::string> found;
    std::string outside;
    for (std::size_t at = 0; at <= marked.size();) {
      const std::size_t open = marked.find(opening, at);
      outside += marked.substr(at, open - at);
      outside += '\n';
      if (open == std::string_view::npos) break;
      at = closingOf(marked, open) + closing.size();
    }
    std::istringstream lines(std::regex_replace(outside, std::regex("<[^>]*>"), ""));
    for (std::string line; std::getline(lines, line);) {
      line = std::regex_replace(line, std::regex(R"(^\s+|\s+$)"), "");
      const auto key = _byEnglish.find(line);
      const long letters = std::count_if(line.begin(), line.end(), [](unsigned char c) { return std::isalpha(c); });
      if (key != _byEnglish.end() && letters >= 3) found.push_back(key->second);
    }
    return found;
  }

  /// The keys that `marked` holds, nested ones too.
  std::vector<std::string> keysIn(std::string_view marked) const {
    std::vector<std::string> keys;
    for (std::size_t open = marked.find(opening); open != std::string_view::npos;
         open = marked.find(opening, open + 1)) {
      const std::size_t split = marked.find(between, open);
      keys.push_back(keyOf(marked.substr(open + opening.size(), split - open - opening.size())));
    }
    return keys;
  }

 private:
  const std::string& keyOf(std::string_view number) const {
    std::size_t index = 0;
    for (std::size_t at = 0; at < number.size(); at += zero.size()) {
      index = index * 2 + (number.substr(at, one.size()) == one ? 1 : 0);
    }
    return _keys.at(index);
  }

  static std::size_t closingOf(std::string_view marked, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < marked.size(); ++at) {
      if (marked.substr(at, opening.size()) == opening) ++depth;
      if (marked.substr(at, closing.size()) == closing && --depth == 0) return at;
    }
    return marked.size();
  }

  /// The key's text in `language`, with each "{0}" filled as the text played, `shown`, has it filled.
  std::optional<std::string> filled(Language language, const std::string& key, std::string_view shown) const {
    const std::string& english = _base.at(key);
    const Option<std::string> translated = language == played ? Some::a(english) : LanguageFile::textOf(key, language);
    if (!translated) return std::nullopt;
    static const std::regex placeholder(R"(\{(\d+)[^}]*\})");
    if (!std::regex_search(english, placeholder)) return *translated;

    std::vector<int> order;
    std::string pattern;
    std::size_t last = 0;
    for (auto it = std::sregex_iterator(english.begin(), english.end(), placeholder); it != std::sregex_iterator();
         ++it) {
      pattern += escaped(english.substr(last, it->position() - last)) + "([\\s\\S]*?)";
      order.push_back(std::stoi((*it)[1]));
      last = it->position() + it->length();
    }
    pattern += escaped(english.substr(last));
    std::smatch fillings;
    const std::string text(shown);
    if (!std::regex_match(text, fillings, std::regex(pattern))) return in(language, shown);
    std::map<int, std::string> byNumber;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const std::optional<std::string> filling = in(language, fillings[i + 1].str());
      if (!filling) return std::nullopt;
      byNumber[order[i]] = *filling;
    }
    std::string out;
    last = 0;
    for (auto it = std::sregex_iterator(translated->begin(), translated->end(), placeholder);
         it != std::sregex_iterator(); ++it) {
      out += translated->substr(last, it->position() - last) + byNumber[std::stoi((*it)[1])];
      last = it->position() + it->length();
    }
    return out + translated->substr(last);
  }

  static std::string escaped(const std::string& text) {
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
  }

  TemporaryFolder _folder;
  std::vector<std::string> _keys;
  std::map<std::string, std::string> _base;
  std::map<std::string, std::string> _byEnglish;
};

TextBlock blockOf(const std::string& text, const TextStyle& style, Vector2 box) {
  TextBlock block;
  block.setText(text);
  block.setStyle(style);
  block.setBox(box);
  return block;
}

/// How many lines the text takes in the box, after it has wrapped and shrunk.
int linesOf(const TextBlock& block) {
  TextStyle oneLine = block.style();
  oneLine.wrap = false;
  const float line = blockOf(block.text(), oneLine, {}).preferredSize().y * block.fittedSize() / block.style().size;
  return static_cast<int>(std::lround(block.fittedExtent().y / line));
}

std::vector<char32_t> charactersOf(std::string_view text) {
  std::vector<char32_t> characters;
  for (std::size_t at = 0; at < text.size();) {
    const unicode::Character character = unicode::firstOf(text.substr(at));
    characters.push_back(character.code);
    at += character.size;
  }
  return characters;
}

/// Where the lines of a text break a word, or leave a kana or kanji alone on a line.
std::optional<std::string> brokenWordIn(const TextBlock& block) {
  const std::vector<std::string> lines = block.shownLines();
  if (lines.size() < 2) return std::nullopt;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<char32_t> line = charactersOf(lines[i]);
    const auto isLetterOrDigit = [](char32_t c) { return unicode::isLetter(c) || unicode::isDigit(c); };
    const auto letters = std::count_if(line.begin(), line.end(), isLetterOrDigit);
    if (letters == 1 && std::any_of(line.begin(), line.end(), Typeface::isJapaneseOrChinese)) {
      return fmt::format("leaves \"{}\" alone on a line", lines[i]);
    }
    if (i + 1 == lines.size() || line.empty()) continue;
    const std::vector<char32_t> next = charactersOf(lines[i + 1]);
    if (!next.empty() && Typeface::splitsAWord(line.back(), next.front())) {
      return fmt::format("breaks a word between \"{}\" and \"{}\"", lines[i], lines[i + 1]);
    }
  }
  return std::nullopt;
}

/// How much of a line's spare room lies on its left.
float shareOnTheLeft(TextAlignment alignment) {
  if (alignment == TextAlignment::Left || alignment == TextAlignment::Start) return 0;
  return alignment == TextAlignment::Center ? 0.5f : 1;
}

Rect buttonAround(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->parent().get()) {
    if (!above->findComponent<Pressable>()) continue;
    if (const UiRect* rect = above->findComponent<UiRect>()) return rect->screenRect();
  }
  return {};
}

/// One label on the screen, with the texts that it is made of.
struct Shown {
  Handle<TextLabel> label;
  std::string marked;
  std::string path;
  /// Meant for one line: it does not wrap, or it is the word of a button that is one line in English.
  bool isShort = false;
};

/// Sets every label on the screen in each language at once, as the game would, lets the layout place them, and notes
/// each label that does not fit its box, breaks a word, falls below the legible size, or shows a name in English.
class Labels {
 public:
  explicit Labels(const MarkedContent& content) : _content(content) {}

  void measureShown() {
    std::vector<Shown> shown;
    bool anyNew = false;
    for (const TextLabel* visible : UiQuery::visibleLabels()) {
      const SceneObject& object = visible->owner();
      const Handle<TextLabel> label = object.component<TextLabel>();
      const std::string marked = label->text();
      if (_content.keysIn(marked).empty()) continue;
      Shown one{label, marked, object.path()};
      one.isShort = isShort(*label, buttonAround(object).width > 0);
      anyNew = _seen.insert(one.path + " " + marked).second || anyNew;
      shown.push_back(std::move(one));
    }
    if (anyNew) measureInEveryLanguage(shown);
    measureGates();
  }

  const std::set<std::string>& keysMeasured() const { return _keys; }
  const std::vector<std::string>& misfits() const { return _misfits; }

 private:
  bool isShort(TextLabel& label, bool onAButton) {
    const std::optional<std::string> english = _content.in(Language::English, label.text());
    if (!english || english->find('\n') != std::string::npos) return false;
    if (!label.style().wrap) return true;
    label.setText(*english);
    UiLayout::rebuildMarked();
    const bool oneLine = linesOf(label.block()) == 1;
    label.setText(label.text());
    return onAButton && label.owner().name() == "Label" && oneLine;
  }

  void measureInEveryLanguage(const std::vector<Shown>& shown) {
    for (const Shown& one : shown) {
      for (const std::string& key : _content.englishLeftIn(one.marked)) {
        note(one.path, key, "any", "shows the English text of its key whatever the language");
      }
    }
    for (int number = 0; number < languageCount; ++number) {
      const auto language = static_cast<Language>(number);
      TextLocale::setLanguage(tagOf(language));
      std::vector<std::optional<std::string>> texts;
      for (const Shown& one : shown) {
        texts.push_back(_content.in(language, one.marked));
        if (texts.back()) one.label->setText(*texts.back());
      }
      UiLayout::rebuildMarked();
      for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!texts[i] || !_seen.insert(fmt::format("{} {} {}", shown[i].path, shown[i].marked, number)).second) {
          continue;
        }
        for (const std::string& key : _content.keysIn(shown[i].marked)) _keys.insert(key);
        if (auto wrong = misfit(shown[i])) note(shown[i].path, *texts[i], tagOf(language), *wrong);
      }
    }
    for (const Shown& one : shown) one.label->setText(one.marked);
    TextLocale::setLanguage(tagOf(played));
    UiLayout::rebuildMarked();
    for (const Shown& one : shown) measureFamily(one);
  }

  /// The texts of which a wheel or a choice shows a few: the tank's upgrades and guns, and the top-down upgrades.
  static constexpr std::array<std::string_view, 3> families{"tank.gate.", "tank.gun.", "topDown.upgrade."};

  /// A label that shows one text of a family, such as one upgrade of a wheel or of a choice, may show any of them.
  void measureFamily(const Shown& shown) {
    const std::vector<std::string> keys = _content.keysIn(shown.marked);
    const std::string whole = _content.in(played, shown.marked).value_or("");
    if (keys.size() != 1 || std::regex_replace(whole, std::regex(R"(^\s+|\s+$)"), "") != _content.text(keys[0])) {
      return;
    }
    const std::string family = keys[0].substr(0, keys[0].rfind('.') + 1);
    if (std::find(families.begin(), families.end(), family) == families.end()) return;
    const Vector2 box = shown.label->uiRect().rect().size();
    if (!_seen.insert(fmt::format("{} {} {} {}", family, box.x, box.y, shown.label->style().size)).second) return;
    for (const auto& [key, line] : LanguageFile::of(played)->lines()) {
      if (!key.starts_with(family) || key.find('.', family.size()) != std::string::npos || key == keys[0]) continue;
      for (int number = 0; number < languageCount; ++number) {
        const auto language = static_cast<Language>(number);
        const std::optional<std::string> text = _content.in(language, line.text);
        if (!text || text->empty()) continue;
        TextLocale::setLanguage(tagOf(language));
        shown.label->setText(*text);
        UiLayout::rebuildMarked();
        _keys.insert(key);
        if (auto wrong = misfit(shown)) note(shown.path, *text, tagOf(language), *wrong);
      }
    }
    shown.label->setText(shown.marked);
    TextLocale::setLanguage(tagOf(played));
    UiLayout::rebuildMarked();
  }

  static std::optional<std::string> misfit(const Shown& shown) {
    TextLabel& label = *shown.label;
    const TextBlock& block = label.block();
    const Vector2 box = block.box();
    const Rect onScreen = label.uiRect().screenRect();
    const float pixelsPerUnit = box.y > 0 ? onScreen.height / box.y : 1;
    const float floor = floorInUnits * Canvas::scaleFactor();
    if (block.smallestShownSize() * pixelsPerUnit < floor - 0.05f) {
      return fmt::format("is {:.1f} pixels high, below {:.1f}", block.smallestShownSize() * pixelsPerUnit, floor);
    }
    if (block.breaksAWord()) return std::string("breaks a word to fit");
    if (auto broken = brokenWordIn(block)) return broken;
    if (shown.isShort) {
      if (const int lines = linesOf(block); lines != 1) return fmt::format("takes {} lines", lines);
    }
    const Vector2 extent = block.fittedExtent();
    if (extent.x > box.x * 1.001f || extent.y > box.y * 1.001f) {
      return fmt::format("takes {:.1f} x {:.1f} of a box of {:.1f} x {:.1f}", extent.x, extent.y, box.x, box.y);
    }
    const Rect button = buttonAround(label.owner());
    const bool insideButton = button.width > 0 && button.contains(onScreen.center()) && onScreen.x >= button.x - 0.5f &&
                              onScreen.xMax() <= button.xMax() + 0.5f;
    if (!shown.isShort || !insideButton) return std::nullopt;
    const float pixels = extent.x * onScreen.width / box.x;
    const float left = onScreen.x + (onScreen.width - pixels) * shareOnTheLeft(label.style().alignment);
    if (left >= button.x - 0.5f && left + pixels <= button.xMax() + 0.5f) return std::nullopt;
    return fmt::format("leaves its button by {:.0f} pixels", std::max(button.x - left, left + pixels - button.xMax()));
  }

  /// A gate of the tank may show the name of any of its upgrades. A name in the world has no canvas units: it may
  /// shrink only to the smallest size of its style, and takes two lines before it does.
  void measureGates() {
    for (const Handle<SceneObject> object : Scene::allObjects()) {
      const WorldText* name = object->findComponent<WorldText>();
      if (!name || !object->isActiveInScene() || object->name() != "Name" || !_seen.insert("gate").second) continue;
      for (const auto& [key, line] : LanguageFile::of(played)->lines()) {
        if (!key.starts_with("tank.gate.") && !key.starts_with("tank.gun.")) continue;
        for (int number = 0; number < languageCount; ++number) {
          const auto language = static_cast<Language>(number);
          const std::optional<std::string> text = _content.in(language, line.text);
          if (!text) continue;
          TextLocale::setLanguage(tagOf(language));
          _keys.insert(key);
          const TextBlock block = blockOf(*text, name->style(), name->box());
          const Vector2 extent = block.fittedExtent();
          if (extent.x > name->box().x * 1.001f || extent.y > name->box().y * 1.001f || block.breaksAWord()) {
            note("a gate", *text, tagOf(language), "does not fit its gate without a broken word");
          } else if (auto broken = brokenWordIn(block)) {
            note("a gate", *text, tagOf(language), *broken);
          }
        }
      }
      TextLocale::setLanguage(tagOf(played));
    }
  }

  void note(const std::string& where, const std::string& text, std::string_view language, const std::string& wrong) {
    _misfits.push_back(fmt::format("{} ({}): \"{}\" {}", where, language, text, wrong));
  }

  const MarkedContent& _content;
  std::set<std::string> _seen;
  std::set<std::string> _keys;
  std::vector<std::string> _misfits;
};

/// Has saving fail for a moment, so that the notice says so.
void showSavingNotice(Playtest& playtest, Labels& labels) {
  const FullDisk full;
  Currencies::instance().softCurrency.set(Currencies::instance().softCurrency.value() + 1);
  playtest.wait(30);
  labels.measureShown();
}

/// Plays the script that opens every screen of each game, and measures every text of each screen on the way in every
/// language: the wheels, the daily gifts, the shop's tabs and cards, the upgrade choice and the saving notice among
/// them.
class ShortLabels : public testing::TestWithParam<Vector2Int> {};

TEST_P(ShortLabels, EveryTextFitsItsBoxInEveryLanguageLegiblyAndWithoutABrokenWordOrAnEnglishName) {
  const MarkedContent content;
  std::vector<std::string> misfits;
  std::set<std::string> keys;
  for (const ListedGame& game : listedGames()) {
    const std::string path = fmt::format("Tests/Playtests/{}/Screens.script", game.folder);
    std::ifstream script(path);
    ASSERT_TRUE(script) << path << " is missing, which would leave the screens of " << game.name << " unmeasured";
    Playtest playtest({.game = {.game = std::string(game.name),
                                .contentFolder = content.folder(),
                                .size = GetParam(),
                                .locale = "de_DE"}});
    Labels labels(content);
    std::ostringstream dumped;
    for (std::string line; std::getline(script, line);) {
      // The script chooses English in the settings, where the language played has to stay.
      if (line == "tap English") line = "tap Deutsch";
      std::istringstream one(line);
      playScript(playtest, one, "Screens.script", dumped);
      // A screen is measured once it has settled, and not in the frames of a tap, while it may still pop in.
      if (!line.starts_with("tap ")) labels.measureShown();
    }
    showSavingNotice(playtest, labels);
    EXPECT_GT(labels.keysMeasured().size(), 40u) << game.name << "'s screens were hardly measured";
    misfits.insert(misfits.end(), labels.misfits().begin(), labels.misfits().end());
    keys.insert(labels.keysMeasured().begin(), labels.keysMeasured().end());
  }
  for (const char* key : {"screen.saving.failed", "screen.daily.claim", "shop.accessories", "item.accessory.partyHat",
                          "item.box.wooden", "tank.gun.grenades", "topDown.upgrade.poisonEnemyOnHit"}) {
    EXPECT_TRUE(keys.contains(key)) << key << " was never measured";
  }
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " misfits:\n" << fmt::format("{}", fmt::join(misfits, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShortLabels, testing::ValuesIn(screenShapes),
                         [](const testing::TestParamInfo<Vector2Int>& shape) { return shapeName(shape.param); });

}  // namespace
}  // namespace brisk
