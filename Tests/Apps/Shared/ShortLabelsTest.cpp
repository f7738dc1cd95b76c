#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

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
#include "Code/Lib/UI/Translation/Language.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Render/Text/TextLocale.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/UiLayout.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiQuery.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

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

/// The translations, found by their English text; a key whose text holds "{0}" is found by the rest of it.
class Texts {
 public:
  Texts() {
    for (const auto& [key, entry] : Translations::instance()->entries()) {
      const std::string english = entry.toString();
      if (english.find('{') == std::string::npos) {
        _plain.try_emplace(english, key.key());
      } else {
        _patterns.emplace_back(std::regex(patternOf(english)), key.key());
      }
    }
  }

  /// The key of `text`, and what fills its "{0}".
  std::optional<std::pair<std::string, std::string>> find(const std::string& text) const {
    if (const auto plain = _plain.find(text); plain != _plain.end()) return std::pair{plain->second, std::string()};
    for (const auto& [pattern, key] : _patterns) {
      if (std::smatch filled; std::regex_match(text, filled, pattern)) return std::pair{key, filled[1].str()};
    }
    return std::nullopt;
  }

  static std::optional<std::string> in(Language language, const std::string& key, const std::string& filling) {
    const Option<std::string> text = Translations::instance()->getOpt(TranslationKey(key), language);
    if (!text) return std::nullopt;
    return std::regex_replace(*text, std::regex(R"(\{0[^}]*\})"), filling);
  }

 private:
  static std::string patternOf(const std::string& english) {
    const std::string escaped = std::regex_replace(english, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    return std::regex_replace(escaped, std::regex(R"(\\\{0[^}]*\\\})"), "(.+)");
  }

  std::map<std::string, std::string> _plain;
  std::vector<std::pair<std::regex, std::string>> _patterns;
};

/// The gates show the name of any of the tank's upgrades.
std::vector<std::string> namesOfUpgrades() {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : Translations::instance()->entries()) {
    if (key.key().starts_with("tank.gate.") || key.key().starts_with("tank.gun.")) keys.push_back(key.key());
  }
  return keys;
}

/// How much of a line's spare room lies on its left.
float shareOnTheLeft(TextAlignment alignment) {
  if (alignment == TextAlignment::Left || alignment == TextAlignment::Start) return 0;
  return alignment == TextAlignment::Center ? 0.5f : 1;
}

/// Measures every text of every language in the short labels: the gates, and the words of buttons, tabs and badges.
class ShortLabels {
 public:
  /// Sets each language's text into each short label on the screen, lets the layout give it its box there, and notes
  /// what does not fit.
  void measureShown() {
    for (const TextLabel* shown : UiQuery::visibleLabels()) {
      const SceneObject& object = shown->owner();
      TextLabel& label = *object.findComponent<TextLabel>();
      const std::string english = label.text();
      const Rect button = buttonAround(object);
      if (!isShort(label, english, button.width > 0)) continue;
      const auto found = _texts.find(english);
      if (!found || !_seen.insert(object.path() + " " + found->first).second) continue;
      const bool insideButton = button.contains(label.uiRect().screenRect().center()) &&
                                label.uiRect().screenRect().x >= button.x - 0.5f &&
                                label.uiRect().screenRect().xMax() <= button.xMax() + 0.5f;
      forEachLanguage(
          found->first, found->second,
          [&](const std::string& text) {
            label.setText(text);
            UiLayout::rebuildMarked();
            const Rect box = label.uiRect().rect();
            const TextBlock block = blockOf(text, label.style(), box.size());
            if (auto wrong = misfit(block, box.size())) return wrong;
            if (!insideButton) return std::optional<std::string>();
            const Rect onScreen = label.uiRect().screenRect();
            const float pixels = block.fittedExtent().x * onScreen.width / box.width;
            const float left = onScreen.x + (onScreen.width - pixels) * shareOnTheLeft(label.style().alignment);
            if (left >= button.x - 0.5f && left + pixels <= button.xMax() + 0.5f) return std::optional<std::string>();
            return std::optional<std::string>(fmt::format("leaves its button by {:.0f} pixels",
                                                          std::max(button.x - left, left + pixels - button.xMax())));
          },
          object.path());
      label.setText(english);
      UiLayout::rebuildMarked();
    }
    for (const Handle<SceneObject> object : Scene::allObjects()) {
      const WorldText* name = object->findComponent<WorldText>();
      if (!name || !object->isActiveInScene() || object->name() != "Name" || !_seen.insert("gate").second) continue;
      for (const std::string& key : namesOfUpgrades()) {
        forEachLanguage(
            key, "",
            [&](const std::string& text) { return misfit(blockOf(text, name->style(), name->box()), name->box()); },
            "a gate");
      }
    }
  }

  int measured() const { return _measured; }
  const std::vector<std::string>& misfits() const { return _misfits; }

 private:
  /// A label that does not wrap is meant for one line, and so is the word of a button (its "Label", where a card calls
  /// its texts otherwise) that is one line in English.
  static bool isShort(const TextLabel& label, const std::string& english, bool onAButton) {
    if (english.empty() || english.find('\n') != std::string::npos) return false;
    if (!label.style().wrap) return true;
    return onAButton && label.owner().name() == "Label" &&
           linesOf(blockOf(english, label.style(), label.uiRect().rect().size())) == 1;
  }

  static Rect buttonAround(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->parent().get()) {
      if (!above->findComponent<Pressable>()) continue;
      if (const UiRect* rect = above->findComponent<UiRect>()) return rect->screenRect();
    }
    return {};
  }

  static std::optional<std::string> misfit(const TextBlock& block, Vector2 box) {
    if (const int lines = linesOf(block); lines != 1) return fmt::format("takes {} lines", lines);
    const Vector2 extent = block.fittedExtent();
    if (extent.x <= box.x * 1.001f && extent.y <= box.y * 1.001f) return std::nullopt;
    return fmt::format("takes {:.1f} x {:.1f} of a box of {:.1f} x {:.1f}", extent.x, extent.y, box.x, box.y);
  }

  template <class Measure>
  void forEachLanguage(const std::string& key, const std::string& filling, Measure measure, const std::string& where) {
    for (int number = 0; number < languageCount; ++number) {
      const auto language = static_cast<Language>(number);
      const std::optional<std::string> text = Texts::in(language, key, filling);
      if (!text) continue;
      TextLocale::setLanguage(tagOf(language));
      ++_measured;
      if (const std::optional<std::string> wrong = measure(*text)) {
        _misfits.push_back(fmt::format("{} ({}, {}): \"{}\" {}", where, key, tagOf(language), *text, *wrong));
      }
    }
    TextLocale::setLanguage("en");
  }

  Texts _texts;
  std::set<std::string> _seen;
  std::vector<std::string> _misfits;
  int _measured = 0;
};

/// Plays the script that opens every screen of the game, and measures the short labels of each screen on the way.
TEST(ShortLabels, EveryLanguageFitsEachShortLabelOnOneLineInTheBoxWhereItIsDrawn) {
  std::vector<std::string> misfits;
  int measured = 0;
  for (const ListedGame& game : listedGames()) {
    Playtest playtest({.game = {.game = std::string(game.name)}});
    ShortLabels labels;
    std::ifstream script(fmt::format("Tests/Playtests/{}/Screens.script", game.folder));
    std::ostringstream dumped;
    for (std::string line; std::getline(script, line);) {
      std::istringstream one(line);
      playScript(playtest, one, "Screens.script", dumped);
      labels.measureShown();
    }
    misfits.insert(misfits.end(), labels.misfits().begin(), labels.misfits().end());
    measured += labels.measured();
  }
  EXPECT_GT(measured, 2000);
  EXPECT_TRUE(misfits.empty()) << fmt::format("{}", fmt::join(misfits, "\n"));
}

}  // namespace
}  // namespace brisk
